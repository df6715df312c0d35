// The base unit steps: the two base questions, the model choice and the lift choice, driven
// through the real main window and step manager.
#include "PictureCatalogProbe.h"
#include "StepControls.h"

#include "UPictures.h"
#include "UStepBasis.h"
#include "UStepLift.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QStringList ModelRadios()
{
    return {"RadioBasisKasto", "RadioBasisLumbra", "RadioBasisOrvex"};
}

// Presses the details button and answers the modal details window, returning its title and text.
QPair<QString, QString> OpenDetails(TWizard& w)
{
    QPair<QString, QString> seen;
    AnswerModal([&] { QTest::mouseClick(w.Find<QAbstractButton>("BtBasisDetails"), Qt::LeftButton); },
                [&](QWidget* dialog) {
                    seen.first = dialog->windowTitle();
                    if (auto* memo = dialog->findChild<QPlainTextEdit*>("MemoText"))
                        seen.second = memo->toPlainText();
                    static_cast<QDialog*>(dialog)->accept();
                });
    return seen;
}

// The model step with model recommended, the pictures paced by clock from the welcome step on, so
// that the lift step's fades run by it.
std::unique_ptr<TWizard> StartWithClock(std::uint8_t model, std::function<qint64()> clock)
{
    return StartAt(StepIds::Basis, {.Model = model, .Prepare = {{StepIds::Welcome, [clock](TWizard& w) {
                                                        w.Rota().Pictures()->Clock = clock;
                                                    }}}});
}

// Milliseconds fifty times too fast: each fade ends within 10 ms, so the lift's 100 ms ticks set
// the pace.
std::function<qint64()> FastClock()
{
    auto real = std::make_shared<QElapsedTimer>();
    real->start();
    return [real] { return real->elapsed() * 50; };
}

// Keeps every distinct picture an image paints, in order.
class TPaintRecorder : public QObject
{
public:
    explicit TPaintRecorder(TImage* image)
        : Image(image)
    {
        image->installEventFilter(this);
    }
    QList<QImage> Frames;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (Frames.isEmpty() || Frames.last() != Image->Picture()))
            Frames << Image->Picture().copy();
        return false;
    }

private:
    TImage* Image;
};

// The exact blend of two pictures of one size with weight 0 to 32, byte by byte.
QImage Blend(const QImage& from, const QImage& to, int weight)
{
    QImage mix(from.size(), from.format());
    const int bytes = from.width() * 3;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < bytes; ++x)
            mix.scanLine(y)[x] = static_cast<uchar>((from.constScanLine(y)[x] * (32 - weight) + to.constScanLine(y)[x] * weight) / 32);
    return mix;
}

} // namespace

class TestBaseSteps : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void greetingAndAdvantages_data();
    void greetingAndAdvantages();
    void baseQuestionsDecide_data();
    void baseQuestionsDecide();
    void baseQuestionsBack();
    void modelChoice_data();
    void modelChoice();
    void modelTexts_data();
    void modelTexts();
    void modelSwitchingAndPictureGuard();
    void modelDetailsContinuation();
    void unknownModel();
    void liftEntry();
    void liftFadeFrames();
    void liftAnimation();
    void liftAnimationStopsWhenHidden();
    void liftFramesKeptWhileItAnimates();
    void liftStore_data();
    void liftStore();
    void kastoSkipsLift();
    void englishTexts();
};

void TestBaseSteps::greetingAndAdvantages_data()
{
    QTest::addColumn<QString>("language"); // lines of a language file; empty: none
    QTest::addColumn<QStringList>("greeting");
    QTest::addColumn<QStringList>("advantages");
    QStringList builtIn;
    for (const char* line : {"Abnehmbares Panel für die Bedienung außerhalb geschlossener Abzugshauben",
                             "Übertemperaturschutz schaltet das Heizbad 5 ° über der eingestellten Temperatur ab",
                             "Das Heizbadkabel erfüllt die hohe Schutzklasse IP 67",
                             "Ein separater Ein/Aus Schalter für Heizfunktion verhindert ungewolltes Aufheizen",
                             "Heizbäder mit einer Höchsttemperatur von 210 °C", "Heizbäder sind geeignet für 5 L Kolben",
                             "Ausgießer am Heizbad für ein sicheres Wechseln der Badflüssigkeit"})
        builtIn << "- " + QString::fromUtf8(line) << "";
    builtIn.removeLast();
    QTest::newRow("built in") << ""
                              << QStringList{"Herzlich Willkommen bei der", "Varnholt",
                                             "Rotationsverdampfer Zuduzivozozevidadu!"}
                              << builtIn;
    // "*|*" breaks a line; a missing advantage leaves its bullet alone, the empty lines stay.
    QTest::newRow("line break, missing keys")
        << "[Misc]\nWelcome1=Hallo\nWelcome2=Firma*|*Varnholt\nWelcome3=Ende\nBasisAll1=Eins\nBasisAll2=Zwei\n"
           "BasisAll4=Vier\nBasisAll5=Fünf\nBasisAll6=Sechs\nBasisAll7=Sieben\n"
        << QStringList{"Hallo", "Firma", "Varnholt", "Ende"}
        << QStringList{"- Eins", "", "- Zwei", "", "- ", "", "- Vier", "", "- Fünf", "", "- Sechs", "", "- Sieben"};
}

// The greeting's lines centred on the welcome screen, and the advantages one bullet each with an
// empty line between, as translated.
void TestBaseSteps::greetingAndAdvantages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, greeting);
    QFETCH(QStringList, advantages);
    TWizard w;
    QVERIFY(w.Started());
    const auto scope = language.isEmpty() ? std::make_unique<TLanguageScope>() : std::make_unique<TLanguageScope>(language);
    w.Manager().TranslateAll();

    auto* label = Control<QLabel>(w, 2, "LblWillkommenTitle");
    QCOMPARE(label->text().split(kCrLf), greeting);
    QApplication::processEvents();
    const int panel = w.Current()->Frame->MainPanel()->width();
    QCOMPARE(label->x(), (panel - label->width()) / 2);
    QVERIFY(label->width() > 0 && label->width() < panel);
    QCOMPARE(MemoLines(Control<QPlainTextEdit>(w, 3, "MemoBasisAllText")), advantages);
}

void TestBaseSteps::baseQuestionsDecide_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("model");
    QTest::newRow("Nein: Kasto") << QStringList{"RadioBasisFragen1Nein"} << 0;
    QTest::newRow("Ja, Ja: Orvex") << QStringList{"RadioBasisFragen1Ja", "RadioBasisFragen2Ja"} << 2;
    QTest::newRow("Ja, Nein: Lumbra") << QStringList{"RadioBasisFragen1Ja", "RadioBasisFragen2Nein"} << 1;
}

void TestBaseSteps::baseQuestionsDecide()
{
    QFETCH(QStringList, answers);
    QFETCH(int, model);
    // Only the answers may decide the model.
    const auto started = StartAt(StepIds::BasisFragen,
                                 {.Prepare = {{StepIds::Welcome, [](TWizard& wizard) { wizard.Config().BaseModel = 9; }}}});
    QVERIFY(started);
    TWizard& w = *started;
    QVERIFY(w.Find("GbBasisFragen2")->isHidden());
    QVERIFY(w.Find("LblBasisFragen2")->isHidden());
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());

    for (qsizetype i = 0; i < answers.size(); ++i) {
        QCOMPARE(w.CurrentId(), TStepId(4));
        w.Click(answers[i]);
        if (i + 1 < answers.size()) {
            // "Ja" asks the second question and waits for it.
            QCOMPARE(w.CurrentId(), TStepId(4));
            QVERIFY(!w.Find("GbBasisFragen2")->isHidden());
            QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
        }
    }
    // The deciding answer moved on without Next.
    QCOMPARE(w.CurrentId(), TStepId(5));
    QCOMPARE(int(w.Config().BaseModel), model);
    QCOMPARE(Control(w, 4, "GbBasisFragen2")->isHidden(), model == 0);

    // The model step pre-selects the recommendation and sets it bold.
    const QStringList radios = ModelRadios();
    for (int m = 0; m < 3; ++m) {
        auto* radio = w.Find<QRadioButton>(radios[m]);
        QCOMPARE(radio->isChecked(), m == model);
        QCOMPARE(Bold(radio), m == model);
        QCOMPARE(Pixels(radio), 13);
    }
    QCOMPARE(int(w.PictureRequests.last()), 2 + model);
}

void TestBaseSteps::baseQuestionsBack()
{
    const auto started = StartAt(StepIds::BasisFragen);
    QVERIFY(started);
    TWizard& w = *started;
    QWidget* question2 = w.Find("GbBasisFragen2");
    auto* ja1 = w.Find<QRadioButton>("RadioBasisFragen1Ja");
    auto* nein1 = w.Find<QRadioButton>("RadioBasisFragen1Nein");

    // Back withdraws the second question and stays.
    w.Click(ja1);
    QVERIFY(!question2->isHidden());
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(4));
    QVERIFY(question2->isHidden());
    QVERIFY(w.Find("LblBasisFragen2")->isHidden());
    QVERIFY(ja1->isChecked());
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
    QVERIFY(w.Find<QPushButton>("BtBack")->isEnabled());
    // The still checked "Ja" brings nothing back; "Nein" advances with Kasto.
    w.Click(ja1);
    QVERIFY(question2->isHidden());
    w.Click(nein1);
    QCOMPARE(w.CurrentId(), TStepId(5));
    QCOMPARE(int(w.Config().BaseModel), 0);

    // Back from the model step shows the answers as they were, Next enabled; Next stores again.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(4));
    QVERIFY(nein1->isChecked());
    QVERIFY(w.Find<QPushButton>("BtNext")->isEnabled());
    w.Config().BaseModel = 1;
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(5));
    QCOMPARE(int(w.Config().BaseModel), 0);

    // Switching to "Ja" on a return shows question 2 unanswered while Next stays enabled; Next
    // then stores Lumbra.
    w.Back();
    w.Click(ja1);
    QCOMPARE(w.CurrentId(), TStepId(4));
    QVERIFY(!question2->isHidden());
    QVERIFY(!w.Find<QRadioButton>("RadioBasisFragen2Ja")->isChecked());
    QVERIFY(!w.Find<QRadioButton>("RadioBasisFragen2Nein")->isChecked());
    QVERIFY(w.Find<QPushButton>("BtNext")->isEnabled());
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(5));
    QCOMPARE(int(w.Config().BaseModel), 1);

    // Two Backs withdraw question 2, a third leaves for the advantages; a new arrival starts afresh.
    w.Back();
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(4));
    QVERIFY(question2->isHidden());
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(3));
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(4));
    QVERIFY(!ja1->isChecked());
    QVERIFY(!nein1->isChecked());
    QVERIFY(question2->isHidden());
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
    QVERIFY(w.Messages.Messages.isEmpty());
}

void TestBaseSteps::modelChoice_data()
{
    QTest::addColumn<int>("recommended");
    QTest::addColumn<QString>("choice"); // empty: keep the recommendation
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("lift");
    QTest::addColumn<int>("nextStep");
    QTest::newRow("Kasto kept") << 0 << "" << 0 << 0 << 7;
    QTest::newRow("Lumbra kept") << 1 << "" << 1 << 1 << 6;
    QTest::newRow("Orvex kept") << 2 << "" << 2 << 1 << 6;
    QTest::newRow("Lumbra recommended, Kasto chosen") << 1 << "RadioBasisKasto" << 0 << 0 << 7;
    QTest::newRow("Kasto recommended, Orvex chosen") << 0 << "RadioBasisOrvex" << 2 << 1 << 6;
    QTest::newRow("Orvex recommended, Lumbra chosen") << 2 << "RadioBasisLumbra" << 1 << 1 << 6;
}

void TestBaseSteps::modelChoice()
{
    QFETCH(int, recommended);
    QFETCH(QString, choice);
    QFETCH(int, model);
    QFETCH(int, lift);
    QFETCH(int, nextStep);
    const auto started = StartAt(StepIds::Basis, {.Model = recommended});
    QVERIFY(started);
    TWizard& w = *started;
    w.Config().Lift = 1; // Kasto alone changes the lift
    if (!choice.isEmpty())
        w.Click(choice);
    // The recommendation stays bold whatever is selected.
    QVERIFY(Bold(w.Find(ModelRadios()[recommended])));
    QCOMPARE(int(w.PictureRequests.last()), 2 + model);
    w.Next();
    QCOMPARE(int(w.Config().BaseModel), model);
    QCOMPARE(int(w.Config().Lift), lift);
    QCOMPARE(int(w.CurrentId()), nextStep);
}

void TestBaseSteps::modelTexts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString b = kCrLf + kCrLf;
    QTest::newRow("Kasto") << 0 << " Kasto "
        << QStringList{"- Einstellung Temperatur und Drehzahl", "", "- Modell mit Handlift", "",
                       "- Ohne digitale Anzeige", "", "- Optionaler manueller Vakuumregler"}
        << "Beschreibung zu Solvix Kasto"
        << "- Einstellung von Geschwindigkeit und Temperatur an einer Skala" + b
               + "- Rotationsgeschwindigkeit von 20 bis 270 U/min" + b
               + "- Einfach zu bedienender Handlift zur Höheneinstellung";
    QTest::newRow("Lumbra") << 1 << " Lumbra "
        << QStringList{"- 3,5\" LCD Display für Set- und Sollwerte", "", "- Anzeige für Rotationsgeschwindigkeit,", "",
                       "- Timer zum automatischen Beenden der Anwendung", "", "- Upgrade zum Orvex Modell möglich"}
        << "Beschreibung zu Solvix Lumbra"
        << "- Einstellung aller Prozessparameter am Display" + b
               + "- Ablesen der Parameter selbst aus geringer Entfernung möglich" + b
               + "- Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf" + b
               + "- Wahl zwischen Handlift- oder Motorliftmodell" + b
               + "- Optionaler manueller Vakuumregler oder digitaler Vakuum-Controller";
    QTest::newRow("Orvex") << 2 << " Orvex "
        << QStringList{"- Eingebauter Vakuumcontroller", "", "- Schnellste Destillation ohne Beaufsichtigung", "",
                       "- 4,3\" Grafik-Farbdisplay", "", "- Individuelle Programmierung von Anwendungen"}
        << "Beschreibung zu Solvix Orvex"
        << "- Eingebauter Vakuumcontroller und 3 Programme zur automatisierten Destillation" + b
               + "- Einfaches Ablesen der Soll- und Ist-Werte auf einen Blick" + b
               + "- Aktivierbare Benutzerhilfe erleichtert Ihnen die Arbeit" + b
               + "- USB-Anschluss zur Dokumentation reproduzierbarer Ergebnisse" + b
               + "- Selbst schwierige Destillationsaufgaben können exakt justiert oder automatisiert werden" + b
               + "- Keine wiederholte Eingabe von Parametern durch Programmierung individueller Rampen" + b
               + "- Timer Funktion zur automatischen Beendigung Ihrer Anwendung" + b
               + "- Reduzieren Sie Ihre Prozesszeiten um bis zu 30 %" + b
               + "- Einfachste Navigation im Menü durch Quikdial Dreh- und Drückknopf" + b
               + "- Wahl zwischen Handlift- oder Motorliftmodell";
}

void TestBaseSteps::modelTexts()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const auto started = StartAt(StepIds::Basis, {.Model = model});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(MemoLines(w.Find<QPlainTextEdit>("MemoPumpeBasisText")), lines);
    QCOMPARE(w.Find<QLabel>("LblBasisImageDetail")->text(), name);
    QCOMPARE(w.Step<TStepBasis>(5)->PictureId, std::uint8_t(2 + model));

    const int pictures = w.PictureRequests.size();
    const auto [shownTitle, shownText] = OpenDetails(w);
    QCOMPARE(w.Step<TStepBasis>(5)->DetailsTitle, title);
    QCOMPARE(w.Step<TStepBasis>(5)->DetailsText, text);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, QString(text).replace(kCrLf, "\n"));
    // The picture of the checked model is already shown, so the details button rebuilds nothing.
    QCOMPARE(w.PictureRequests.size(), pictures);
}

void TestBaseSteps::modelSwitchingAndPictureGuard()
{
    const auto started = StartAt(StepIds::Basis, {.Model = 1});
    QVERIFY(started);
    TWizard& w = *started;
    auto* memo = w.Find<QPlainTextEdit>("MemoPumpeBasisText");
    auto* name = w.Find<QLabel>("LblBasisImageDetail");
    // Model pictures only: the lift animation may add its own while the test passes step 6.
    const auto modelPictures = [&w] {
        QList<std::uint8_t> shown;
        for (std::uint8_t number : w.PictureRequests)
            if (number >= 2 && number <= 4)
                shown << number;
        return shown;
    };
    QCOMPARE(modelPictures(), QList<std::uint8_t>{3});
    w.Click("RadioBasisOrvex");
    QCOMPARE(name->text(), QString(" Orvex "));
    QCOMPARE(MemoLines(memo).first(), QString("- Eingebauter Vakuumcontroller"));
    w.Click("RadioBasisKasto");
    QCOMPARE(name->text(), QString(" Kasto "));
    QCOMPARE(MemoLines(memo).first(), QString("- Einstellung Temperatur und Drehzahl"));
    w.Click("RadioBasisOrvex");
    QCOMPARE(name->text(), QString(" Orvex "));
    QCOMPARE(MemoLines(memo).size(), 7);
    // A click on the checked box runs nothing.
    w.Click("RadioBasisOrvex");
    QCOMPARE(modelPictures(), (QList<std::uint8_t>{3, 4, 2, 4}));

    // A forward arrival with the recommended model already on display rebuilds nothing, yet
    // selects it again and moves the bold caption to it.
    w.Next();
    w.Back();
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(4));
    w.Click("RadioBasisFragen2Ja");
    QCOMPARE(w.CurrentId(), TStepId(5));
    QVERIFY(w.Find<QRadioButton>("RadioBasisOrvex")->isChecked());
    QVERIFY(Bold(w.Find("RadioBasisOrvex")));
    QVERIFY(!Bold(w.Find("RadioBasisLumbra")));
    QCOMPARE(modelPictures(), (QList<std::uint8_t>{3, 4, 2, 4}));
    QCOMPARE(name->text(), QString(" Orvex "));
}

void TestBaseSteps::modelDetailsContinuation()
{
    // A language whose seventh Orvex detail continues the sixth one, in force from the welcome step.
    QString ini = "[Misc]\n";
    for (int i = 1; i <= 12; ++i)
        ini += QString("Basis.OrvexDetails%1=D%1\n").arg(i);
    ini += "Basis.Lumbra2=L2\nBasis.Lumbra4=L4\n";
    std::optional<TLanguageScope> language;
    const auto started =
        StartAt(StepIds::Basis, {.Model = BaseModels::Orvex,
                                 .Prepare = {{StepIds::Welcome, [&](TWizard&) { language.emplace(ini); }}}});
    QVERIFY(started);
    TWizard& w = *started;
    const auto [title, text] = OpenDetails(w);
    QCOMPARE(title, QString("D12"));
    QCOMPARE(w.Step<TStepBasis>(5)->DetailsText,
             QString("- D1\r\n\r\n- D2\r\n\r\n- D3\r\n\r\n- D4\r\n\r\n- D5\r\n\r\n- D6\r\n  D7\r\n\r\n"
                     "- D8\r\n\r\n- D9\r\n\r\n- D10\r\n\r\n- D11"));
    // The Lumbra continuation lines stand indented under their entries; missing keys leave "- ".
    w.Click("RadioBasisLumbra");
    QCOMPARE(MemoLines(w.Find<QPlainTextEdit>("MemoPumpeBasisText")),
             (QStringList{"- ", "  L2", "", "- ", "  L4", "", "- ", "", "- "}));
}

void TestBaseSteps::unknownModel()
{
    const auto started = StartAt(StepIds::Basis, {.Model = 1});
    QVERIFY(started);
    TWizard& w = *started;
    w.Config().BaseModel = 9;
    w.Current()->Enter(w.Config());
    QCOMPARE(w.Messages.Texts(), QStringList{"Unbekannte Basis: 9"});
    for (const QString& radio : ModelRadios())
        QVERIFY(!w.Find<QRadioButton>(radio)->isChecked());
    // Nothing is stored; the lift step follows and cannot name the model either.
    w.Next();
    QCOMPARE(int(w.Config().BaseModel), 9);
    QCOMPARE(w.CurrentId(), TStepId(6));
    QCOMPARE(w.Messages.Texts(), (QStringList{"Unbekannte Basis: 9", "Unbekannte Basis: 9"}));
    QCOMPARE(w.Find<QLabel>("LblLiftTitle")->text(),
             QString("Soll Ihr Solvix mit einem Hand- oder Motorlift ausgestattet sein?"));
    QVERIFY(w.Messages.Messages.first().Caption.isEmpty());
}

void TestBaseSteps::liftEntry()
{
    const auto started = StartAt(StepIds::Basis, {.Model = 1});
    QVERIFY(started);
    TWizard& w = *started;
    QVERIFY(w.Find<QLabel>("LblLiftNote")->isHidden());
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(6));
    QCOMPARE(w.Find<QLabel>("LblLiftTitle")->text(),
             QString("Soll Ihr Solvix Lumbra mit einem Hand- oder Motorlift ausgestattet sein?"));
    auto* motor = w.Find<QRadioButton>("RadioLiftMotor");
    auto* hand = w.Find<QRadioButton>("RadioLiftHand");
    QVERIFY(motor->isChecked());
    QVERIFY(Bold(motor));
    QCOMPARE(Pixels(motor), 16);
    QVERIFY(!hand->isChecked());
    QVERIFY(!Bold(hand));
    // The sample note belongs to this step alone.
    QVERIFY(!w.Find<QLabel>("LblLiftNote")->isHidden());
    QVERIFY(w.Find<QPushButton>("BtNext")->isEnabled());
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QVERIFY(w.Find<QLabel>("LblLiftNote")->isHidden());
    w.Back();
    QVERIFY(!w.Find<QLabel>("LblLiftNote")->isHidden());
    w.Back();
    QVERIFY(w.Find<QLabel>("LblLiftNote")->isHidden());
}

void TestBaseSteps::liftFadeFrames()
{
    qint64 now = 0;
    const auto started = StartWithClock(BaseModels::Lumbra, [&now] { return now; });
    QVERIFY(started);
    TWizard& w = *started;
    TPictureCatalog* pictures = w.Rota().Pictures();
    w.Next();
    auto* image = w.Find<TImage>("ImageLift");
    TPaintRecorder painted(image);
    // The arrival shows picture 6 (its frame was not on screen yet); the first tick fades to 7.
    QCOMPARE(image->Picture(), pictures->GetPicture(6));
    QTRY_VERIFY(image->Fading());
    QCOMPARE(int(w.PictureRequests.last()), 7);

    // 2 x FadeSteps + 1 blend steps over 0.4 s (within 10 %), each pass an exact blend shown from
    // its start until the next one's.
    const QImage from = pictures->GetPicture(6), to = pictures->GetPicture(7);
    const int steps = 2 * FadeSteps + 1;
    const qint64 duration = TPictureCatalog::FadeDuration(steps);
    QVERIFY(qAbs(duration - 400) <= 40);
    QList<QImage> expected{from};
    for (int i = 1; i < steps; ++i) {
        now = (i * duration + steps - 1) / steps;
        const QImage frame = Blend(from, to, i * 32 / steps);
        if (frame != expected.last())
            expected << frame;
        QTRY_COMPARE(painted.Frames.last(), frame);
    }
    // Ticks during the fade wait for its end; the frame before the end stays until then.
    QTest::qWait(250);
    QCOMPARE(int(w.PictureRequests.last()), 7);
    now = duration - 1;
    QTest::qWait(50);
    QVERIFY(image->Fading());
    QCOMPARE(painted.Frames.last(), expected.last());

    // The last frame is the new picture, and the next fade follows at once (the ticks waited).
    QSignalSpy finished(image, &TImage::FadeFinished);
    now = duration;
    QTRY_COMPARE(finished.size(), 1);
    QTRY_COMPARE(painted.Frames.last(), to);
    expected << to;
    QCOMPARE(painted.Frames, expected);
    QVERIFY(painted.Frames.size() >= 20);
    QTRY_COMPARE(int(w.PictureRequests.last()), 8);
}

void TestBaseSteps::liftAnimation()
{
    QList<int> blendSteps;
    const auto watch = [&](TWizard& w) {
        w.Rota().Pictures()->Clock = FastClock();
        w.Rota().Pictures()->OnShow = [&blendSteps, record = w.Rota().Pictures()->OnShow](
                                          std::uint8_t number, TImage* image, int steps) {
            record(number, image, steps);
            if (number >= 6 && number <= 27)
                blendSteps << steps;
        };
    };
    const auto started =
        StartAt(StepIds::Basis, {.Model = BaseModels::Orvex, .Prepare = {{StepIds::Welcome, watch}}});
    QVERIFY(started);
    TWizard& w = *started;
    const int start = w.PictureRequests.size();
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(6));
    QCOMPARE(int(w.PictureRequests.at(start)), 6);

    // The motor lift loops 6 to 16, each picture cross-faded with 2 x FadeSteps + 1 blend steps.
    QList<std::uint8_t> motor;
    for (int n = 6; n <= 16; ++n)
        motor << std::uint8_t(n);
    motor << 6 << 7;
    QTRY_VERIFY(w.PictureRequests.size() >= start + motor.size());
    QCOMPARE(w.PictureRequests.mid(start, motor.size()), motor);
    QVERIFY(!blendSteps.isEmpty());
    QCOMPARE(blendSteps.count(2 * FadeSteps + 1), blendSteps.size());
    // The hand lift restarts at 17 and loops to 27.
    w.Click("RadioLiftHand");
    auto* step = w.Step<TStepLift>(6);
    QVERIFY(step->PictureId >= 17 && step->PictureId <= 27); // the hand lift animates
    const int hand = w.PictureRequests.size() - 1;
    QCOMPARE(int(w.PictureRequests.at(hand)), 17);
    QList<std::uint8_t> loop;
    for (int n = 17; n <= 27; ++n)
        loop << std::uint8_t(n);
    loop << 17;
    QTRY_VERIFY(w.PictureRequests.size() >= hand + loop.size());
    QCOMPARE(w.PictureRequests.mid(hand, loop.size()), loop);

    // A click on the checked box changes nothing; "Motorlift" restarts at 6.
    int count = w.PictureRequests.size();
    w.Click("RadioLiftHand");
    QCOMPARE(w.PictureRequests.size(), count);
    w.Click("RadioLiftMotor");
    QCOMPARE(int(w.PictureRequests.last()), 6);
    QVERIFY(step->PictureId >= 6 && step->PictureId <= 16); // the motor lift animates
    count = w.PictureRequests.size();
    QTRY_VERIFY(w.PictureRequests.size() > count);
    QCOMPARE(int(w.PictureRequests.at(count)), 7);
}

void TestBaseSteps::liftAnimationStopsWhenHidden()
{
    qint64 now = 0;
    const auto started = StartWithClock(BaseModels::Lumbra, [&now] { return now; });
    QVERIFY(started);
    TWizard& w = *started;
    TPictureCatalog* pictures = w.Rota().Pictures();
    auto* timer = w.Step<TStepLift>(6)->Frame->findChild<QTimer*>("TimerLift");
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    w.Next();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    auto* image = w.Find<TImage>("ImageLift");
    QTRY_VERIFY(image->Fading());
    now = TPictureCatalog::FadeDuration(2 * FadeSteps + 1) / 2;
    QTRY_VERIFY(image->Picture() != pictures->GetPicture(6));

    // Leaving the step in the middle of a fade ends it on its new picture, and the animation stops:
    // no tick, no picture request any more.
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QVERIFY(!timer->isActive());
    QTRY_VERIFY(!image->Fading());
    QCOMPARE(image->Picture(), pictures->GetPicture(7));
    const QList<std::uint8_t> left = w.PictureRequests;
    QCOMPARE(int(left.last()), 7);
    QSignalSpy ticks(timer, &QTimer::timeout);
    QVERIFY(!ticks.wait(350));
    QCOMPARE(w.PictureRequests, left);

    // Back on the step, it goes on after the last picture.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(6));
    QVERIFY(timer->isActive());
    QTRY_VERIFY(w.PictureRequests.size() > left.size());
    QCOMPARE(int(w.PictureRequests.at(left.size())), 8);

    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(5));
    QVERIFY(!timer->isActive());
}

// The lift's frames stay decoded while it animates, so that its second round decodes none, and go
// once another step shows a picture.
void TestBaseSteps::liftFramesKeptWhileItAnimates()
{
    const auto started = StartWithClock(BaseModels::Lumbra, FastClock());
    QVERIFY(started);
    TWizard& w = *started;
    TPictureCatalog* pictures = w.Rota().Pictures();
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(6));
    const qreal ratio = TPictureCatalog::RatioOf(w.Find<TImage>("ImageLift"));
    const int start = w.PictureRequests.size();
    QTRY_VERIFY_WITH_TIMEOUT(w.PictureRequests.size() >= start + 12, 15000);
    const qint64 frame = pictures->GetPicture(6, ratio).sizeInBytes(), first = pictures->GetPicture(6, ratio).cacheKey();
    const qint64 kept = TPictureCatalogProbe(*pictures).KeptBytes();
    QVERIFY2(kept >= 11 * frame, qPrintable(QString("%1 bytes kept").arg(kept)));
    // Round the loop once more, to frame 6 again.
    QTRY_VERIFY_WITH_TIMEOUT(w.PictureRequests.size() >= start + 23, 15000);
    QCOMPARE(pictures->GetPicture(6, ratio).cacheKey(), first);
    QCOMPARE(TPictureCatalogProbe(*pictures).KeptBytes(), kept);

    // The model step as it was left; another model's picture, faded to from the last frame.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(5));
    w.Click("RadioBasisOrvex");
    QCOMPARE(int(w.PictureRequests.last()), 4);
    QVERIFY2(TPictureCatalogProbe(*pictures).KeptBytes() <= 2 * pictures->GetPicture(4, ratio).sizeInBytes(),
             qPrintable(QString("%1 bytes kept").arg(TPictureCatalogProbe(*pictures).KeptBytes())));
}

void TestBaseSteps::liftStore_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("lift");
    QTest::newRow("Lumbra, motor lift") << 1 << "RadioLiftMotor" << 1;
    QTest::newRow("Lumbra, hand lift") << 1 << "RadioLiftHand" << 0;
    QTest::newRow("Orvex, motor lift") << 2 << "RadioLiftMotor" << 1;
    QTest::newRow("Orvex, hand lift") << 2 << "RadioLiftHand" << 0;
}

void TestBaseSteps::liftStore()
{
    QFETCH(int, model);
    QFETCH(QString, choice);
    QFETCH(int, lift);
    const auto started = StartAt(StepIds::Basis, {.Model = model});
    QVERIFY(started);
    TWizard& w = *started;
    w.Next();
    w.Click(choice);
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QCOMPARE(int(w.Config().Lift), lift);
    QCOMPARE(int(w.Config().BaseModel), model);

    // A new forward arrival offers the motor lift again, whatever was stored.
    w.Back();
    w.Back();
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(6));
    QVERIFY(w.Find<QRadioButton>("RadioLiftMotor")->isChecked());
    QVERIFY(!w.Find<QRadioButton>("RadioLiftHand")->isChecked());
}

void TestBaseSteps::kastoSkipsLift()
{
    const auto started = StartAt(StepIds::Basis, {.Model = 1});
    QVERIFY(started);
    TWizard& w = *started;
    w.Next();
    w.Click("RadioLiftMotor"); // already checked: nothing happens
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QCOMPARE(int(w.Config().Lift), 1);
    w.Back();
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(5));
    w.Click("RadioBasisKasto");
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QCOMPARE(w.Manager().History(), (QList<TStepId>{2, 3, 4, 5}));
    QCOMPARE(int(w.Config().BaseModel), 0);
    QCOMPARE(int(w.Config().Lift), 0);
    // Back from the glass questions returns to the model step.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(5));
}

void TestBaseSteps::englishTexts()
{
    const auto started = StartAt(StepIds::BasisFragen, {.Language = "English"});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(w.Find<QRadioButton>("RadioBasisFragen1Ja")->text(), QString("Yes"));
    w.Click("RadioBasisFragen1Ja");
    w.Click("RadioBasisFragen2Nein");
    QCOMPARE(MemoLines(w.Find<QPlainTextEdit>("MemoPumpeBasisText")),
             (QStringList{"- 3.5\" LCD display for set and actual values", "", "- Display of rotation speed,",
                          "  heating bath and boiling temperature", "", "- Timer for ending the distillation automatically",
                          "", "- Can be upgraded to the Orvex model"}));
    QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString("Base unit"));
    w.Next();
    QCOMPARE(w.Find<QLabel>("LblLiftTitle")->text(),
             QString("Should your Solvix Lumbra be equipped with a hand lift or a motor lift?"));
    QCOMPARE(w.Find<QLabel>("LblLiftNote")->text(), QString("Please note that this is a sample configuration."));
    QVERIFY(w.Messages.Messages.isEmpty());
}

ROTA_TEST_MAIN(TestBaseSteps)
#include "tst_basesteps.moc"
