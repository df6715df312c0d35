// The glass steps (questions, set, coating, ground joint) and the protection accessories between
// coating and joint, driven through the real main window and step manager.
#include "StepControls.h"

#include "UStepGlas.h"

#include <QPlainTextEdit>

namespace {

// The tests compare rows by their full German label text, so these must match the captions
// character for character. A row number does not identify a question: kReflux is row 3 for Lumbra
// but row 2 for Orvex after Ja.
const QString kAutomatic = "Möchten Sie die automatischen Destillationsprogramme des Solvix Orvex nutzen?";
const QString kReflux = "Destillieren Sie im Rückfluß?";
const QString kDryIce = "Destillieren Sie tiefsiedende Lösemittel, und wollen Sie Trockeneis als Kühlmittel verwenden?";
const QString kVertical = "Wollen Sie einen platzsparenden Vertikalkühler einsetzen?";

// The index is the GlassSet value: 0 is Q2, 1 is Q4, 2 is Q7 and 3 is Q8. The tests look up radios
// by it and cut the set's code from the end of the name, so the order and the last two characters
// both matter.
const QStringList kSetRadios = {"RadioGlasQ2", "RadioGlasQ4", "RadioGlasQ7", "RadioGlasQ8"};

// Answers on the glass questions for Lumbra that recommend each set.
QStringList LumbraAnswers(int glassSet)
{
    // The same paths stand in the Lumbra rows of glassQuestions_data, so a change to the question
    // tree has to be made in both places. Any number outside 0 to 2 ends in the default and yields
    // the answers for set 3.
    switch (glassSet) {
    case 0: return {"RadioGlasFragen1Nein", "RadioGlasFragen2Nein"};
    case 1: return {"RadioGlasFragen1Nein", "RadioGlasFragen2Ja", "RadioGlasFragen3Nein"};
    case 2: return {"RadioGlasFragen1Ja"};
    default: return {"RadioGlasFragen1Nein", "RadioGlasFragen2Ja", "RadioGlasFragen3Ja"};
    }
}

// The question rows shown on the glass question step, by their labels.
QStringList ShownQuestions(const TWizard& w)
{
    QStringList shown;
    // All five rows are read although the tables expect at most three, so a row that should have
    // stayed hidden turns up as an extra entry and fails the comparison.
    for (int row = 1; row <= 5; ++row) {
        // isHidden() tells whether the widget itself is hidden, not whether it can be seen on
        // screen. That lets glassQuestions still read these rows after the wizard has moved on to
        // step 8.
        const bool label = !Control(w, 7, QString("LblGlasFragen%1").arg(row))->isHidden();
        const bool box = !Control(w, 7, QString("GbGlasFragen%1").arg(row))->isHidden();
        // qFail records the failure but does not leave the function. The loop goes on, and the box
        // alone decides whether the row counts as shown.
        if (label != box)
            QTest::qFail(qPrintable(QStringLiteral("row %1 is half shown").arg(row)), __FILE__, __LINE__);
        if (box)
            shown << Control<QLabel>(w, 7, QString("LblGlasFragen%1").arg(row))->text();
    }
    return shown;
}

// The detail lines of a bullet group box whose bullet is shown, and the texts of all four labels.
QStringList BulletLines(const TWizard& w, TStepId id, const QString& prefix)
{
    QStringList lines;
    // A label with text but a hidden bullet is kept with a prefix, so leftover text makes the
    // comparison fail instead of passing unnoticed. Only a hidden bullet with an empty label is
    // skipped: Q2 fills two of the four rows and gives a list of two.
    for (int i = 1; i <= 4; ++i) {
        const QString text = Control<QLabel>(w, id, QString("Lbl%1%2").arg(prefix).arg(i))->text();
        if (!Control(w, id, QString("Dot%1%2").arg(prefix).arg(i))->isHidden())
            lines << text;
        else if (!text.isEmpty())
            lines << "(no bullet) " + text;
    }
    return lines;
}

} // namespace

// Each test starts its own wizard and holds it in a local variable, so no answer or stored value
// passes from one test to the next. The slots ending in _data fill the table for the test of the
// same name, which then runs once per row.
class TestGlassSteps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, when the locals of the
    // test are already gone.
    void cleanup() { VerifyNoWindowsLeft(); }
    void glassQuestions_data();
    void glassQuestions();
    void glassQuestionsBack();
    void glassQuestionsChangeAnswer();
    void glassSetEntry_data();
    void glassSetEntry();
    void glassSetSwitchAndStore();
    void glassSetDecisionNotStored();
    void unknownGlassSet();
    void coating();
    void protection();
    void jointStore_data();
    void jointStore();
    void englishTitles();
};

void TestGlassSteps::glassQuestions_data()
{
    // Values are streamed in the order of these columns, and QFETCH has to name the same types.
    // Each row lists as many questions as answers, because glassQuestions works out from the
    // answer's index how many questions must be on show.
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions"); // the rows shown when the decision falls
    QTest::addColumn<int>("glassSet");
    // Models 0 and 1 share one question tree with four ways through it, which gives eight rows.
    // The six Orvex rows below bring the table to 14, and together they take every path of both
    // trees.
    for (int model : {0, 1}) {
        const char* name = model == 0 ? "Kasto" : "Lumbra";
        QTest::addRow("%s: Ja", name) << model << QStringList{"RadioGlasFragen1Ja"} << QStringList{kDryIce} << 2;
        QTest::addRow("%s: Nein, Nein", name) << model << QStringList{"RadioGlasFragen1Nein", "RadioGlasFragen2Nein"}
                                            << QStringList{kDryIce, kVertical} << 0;
        QTest::addRow("%s: Nein, Ja, Ja", name)
            << model << QStringList{"RadioGlasFragen1Nein", "RadioGlasFragen2Ja", "RadioGlasFragen3Ja"}
            << QStringList{kDryIce, kVertical, kReflux} << 3;
        QTest::addRow("%s: Nein, Ja, Nein", name)
            << model << QStringList{"RadioGlasFragen1Nein", "RadioGlasFragen2Ja", "RadioGlasFragen3Nein"}
            << QStringList{kDryIce, kVertical, kReflux} << 1;
    }
    // For Orvex the first answer chooses the second question: Ja leads to kReflux, Nein to
    // kDryIce. A second Nein leads to kVertical on either branch, while a second Ja decides at
    // once, with set 3 after Ja and set 2 after Nein.
    QTest::newRow("Orvex: Ja, Ja") << 2 << QStringList{"RadioGlasFragen1Ja", "RadioGlasFragen2Ja"}
                                   << QStringList{kAutomatic, kReflux} << 3;
    QTest::newRow("Orvex: Ja, Nein, Ja") << 2 << QStringList{"RadioGlasFragen1Ja", "RadioGlasFragen2Nein", "RadioGlasFragen3Ja"}
                                         << QStringList{kAutomatic, kReflux, kVertical} << 3;
    QTest::newRow("Orvex: Ja, Nein, Nein") << 2 << QStringList{"RadioGlasFragen1Ja", "RadioGlasFragen2Nein", "RadioGlasFragen3Nein"}
                                           << QStringList{kAutomatic, kReflux, kVertical} << 1;
    QTest::newRow("Orvex: Nein, Ja") << 2 << QStringList{"RadioGlasFragen1Nein", "RadioGlasFragen2Ja"}
                                     << QStringList{kAutomatic, kDryIce} << 2;
    QTest::newRow("Orvex: Nein, Nein, Ja") << 2 << QStringList{"RadioGlasFragen1Nein", "RadioGlasFragen2Nein", "RadioGlasFragen3Ja"}
                                           << QStringList{kAutomatic, kDryIce, kVertical} << 3;
    QTest::newRow("Orvex: Nein, Nein, Nein") << 2 << QStringList{"RadioGlasFragen1Nein", "RadioGlasFragen2Nein", "RadioGlasFragen3Nein"}
                                             << QStringList{kAutomatic, kDryIce, kVertical} << 0;
}

void TestGlassSteps::glassQuestions()
{
    QFETCH(int, model);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(int, glassSet);
    const auto started = StartAt(StepIds::GlasFragen, {.Model = model});
    QVERIFY(started);
    TWizard& w = *started;
    // 9 lies outside the sets 0 to 3, so an early write of any real set would show, including 0.
    w.Config().GlassSet = 9; // only the deciding answer may write it
    QCOMPARE(ShownQuestions(w), questions.mid(0, 1));
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());

    // Each answer but the last reveals the next question, unanswered, and Next waits.
    for (qsizetype i = 0; i + 1 < answers.size(); ++i) {
        // With a single answer, as in "Lumbra: Ja", this loop does not run at all and the click
        // after it decides straight away.
        w.Click(answers[i]);
        QCOMPARE(w.CurrentId(), TStepId(7));
        // After answer i the first i + 2 questions are due. For "Lumbra: Nein, Ja, Ja", i = 0
        // expects kDryIce and kVertical, and i = 1 adds kReflux. Radio names count rows from 1, so
        // i + 2 is also the number of the row just revealed.
        QCOMPARE(ShownQuestions(w), questions.mid(0, i + 2));
        QVERIFY(!w.Find<QRadioButton>(QString("RadioGlasFragen%1Ja").arg(i + 2))->isChecked());
        QVERIFY(!w.Find<QRadioButton>(QString("RadioGlasFragen%1Nein").arg(i + 2))->isChecked());
        QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
        QCOMPARE(int(w.Config().GlassSet), 9);
    }
    // The deciding answer moves the wizard to step 8 by itself, without a click on Next.
    w.Click(answers.last());
    QCOMPARE(w.CurrentId(), TStepId(8));
    QCOMPARE(int(w.Config().GlassSet), glassSet);
    QCOMPARE(ShownQuestions(w), questions);

    // The glass set step pre-selects the recommendation and sets it bold.
    for (int set = 0; set < 4; ++set) {
        auto* radio = w.Find<QRadioButton>(kSetRadios[set]);
        // Comparing all four radios with the expected set also proves that no second one is
        // checked or bold.
        QCOMPARE(radio->isChecked(), set == glassSet);
        QCOMPARE(Bold(radio), set == glassSet);
        QCOMPARE(Pixels(radio), 16);
    }
    QVERIFY(w.Messages.Messages.isEmpty());
}

void TestGlassSteps::glassQuestionsBack()
{
    const auto started = StartAt(StepIds::GlasFragen, {.Model = 1});
    QVERIFY(started);
    TWizard& w = *started;
    // Nein, Ja leaves the third question open, so no set has been decided and the wizard is still
    // on step 7.
    Answer(w, {"RadioGlasFragen1Nein", "RadioGlasFragen2Ja"});
    QCOMPARE(ShownQuestions(w).size(), 3);

    // Back withdraws the third question and stays; row 2 keeps its answer.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QCOMPARE(ShownQuestions(w), (QStringList{kDryIce, kVertical}));
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
    QVERIFY(w.Find<QRadioButton>("RadioGlasFragen2Ja")->isChecked());
    // Clicking the checked answer brings nothing back; the other answer acts as usual.
    w.Click("RadioGlasFragen2Ja");
    QCOMPARE(ShownQuestions(w).size(), 2);
    w.Click("RadioGlasFragen2Nein");
    QCOMPARE(w.CurrentId(), TStepId(8));
    QCOMPARE(int(w.Config().GlassSet), 0);

    // Back from the set step shows the answers as left with Next enabled.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QVERIFY(w.Find<QPushButton>("BtNext")->isEnabled());
    QVERIFY(w.Find<QRadioButton>("RadioGlasFragen2Nein")->isChecked());
    // Next moves on from the answers already given, and the set decided by the last click stays 0.
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(8));
    QCOMPARE(int(w.Config().GlassSet), 0);

    // Withdraw row 2, then leave for the lift step; a new arrival starts with row 1 alone.
    w.Back();
    // The first Back came from step 8. This one stays on step 7 and only takes back row 2, and the
    // wizard leaves for step 6 with the third, once row 1 stands alone.
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QCOMPARE(ShownQuestions(w), QStringList{kDryIce});
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(6));
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(7));
    QCOMPARE(ShownQuestions(w), QStringList{kDryIce});
    QVERIFY(!w.Find<QRadioButton>("RadioGlasFragen1Nein")->isChecked());
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
}

void TestGlassSteps::glassQuestionsChangeAnswer()
{
    const auto started = StartAt(StepIds::GlasFragen, {.Model = 2});
    QVERIFY(started);
    TWizard& w = *started;
    Answer(w, {"RadioGlasFragen1Nein", "RadioGlasFragen2Nein"});
    QCOMPARE(ShownQuestions(w), (QStringList{kAutomatic, kDryIce, kVertical}));
    // A new answer on row 1 clears the rows below before row 2 comes back with its new question.
    w.Click("RadioGlasFragen1Ja");
    // Row 2 held Nein to the dry ice question. Had it been kept, it would now count as an answer
    // to the reflux question, which nobody has been asked yet.
    QCOMPARE(ShownQuestions(w), (QStringList{kAutomatic, kReflux}));
    // Row 3 is hidden at this point, but its radios are checked as well, because an old answer
    // there would reappear as soon as the row is shown again.
    for (const char* box : {"RadioGlasFragen2Ja", "RadioGlasFragen2Nein", "RadioGlasFragen3Ja", "RadioGlasFragen3Nein"})
        QVERIFY2(!w.Find<QRadioButton>(box)->isChecked(), box);
    QVERIFY(!w.Find<QPushButton>("BtNext")->isEnabled());
    w.Click("RadioGlasFragen2Nein");
    QCOMPARE(ShownQuestions(w), (QStringList{kAutomatic, kReflux, kVertical}));
    w.Click("RadioGlasFragen3Nein");
    // Ja, Nein, Nein has to end in the same set as the Orvex row with these answers, whatever was
    // chosen before the change.
    QCOMPARE(int(w.Config().GlassSet), 1);
}

void TestGlassSteps::glassSetEntry_data()
{
    // The number of lines counts as much as their text: Q2 has two and the other sets three, so
    // the fourth label stays empty for all of them.
    QTest::addColumn<int>("glassSet");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Q2") << 0 << QStringList{"Diagonalkühler für alle Destillationen", "Preisgünstige Variante"};
    QTest::newRow("Q4") << 1 << QStringList{"Universalkühler für alle Destillationen", "Platzsparende Vertikalbauweise",
                                             "Passend für automatische Destillation mit SmartBoil Fühler"};
    QTest::newRow("Q7") << 2 << QStringList{"Kühlfalle für tiefsiedende Lösemittel", "Kühlung durch z.B. Trockeneismischung",
                                             "Herausnehmbarer Kühleinsatz"};
    QTest::newRow("Q8") << 3 << QStringList{"Vertikalkühler mit herausnehmbarem Mittelstück mit Rückflussventil",
                                             "Rückflussdestillation", "Passend für automatische Destillation mit SmartBoil Fühler"};
}

void TestGlassSteps::glassSetEntry()
{
    QFETCH(int, glassSet);
    QFETCH(QStringList, lines);
    // The set is reached by answering the questions, not by writing GlassSet, so the
    // recommendation and the selection start out the same.
    const auto started = StartAt(StepIds::Glas, {.Model = BaseModels::Lumbra, .Answers = {{StepIds::GlasFragen, LumbraAnswers(glassSet)}}});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(int(w.Config().GlassSet), glassSet);
    QCOMPARE(BulletLines(w, 8, "GlasText"), lines);
    QCOMPARE(w.Find<QLabel>("LblGlasImageDetail")->text(), kSetRadios[glassSet].right(2));
    // Pictures 28 to 31 belong to sets 0 to 3, so Q7, set 2, needs 30. The request and the step's
    // own PictureId are checked separately.
    QCOMPARE(int(w.PictureRequests.last()), 28 + glassSet);
    QCOMPARE(int(w.Step<TStepGlas>(8)->PictureId), 28 + glassSet);
    // The detail lines follow one another without overlapping, inside their group box.
    QWidget* box = w.Find("GbGlasText");
    // Widget positions count from the parent's top edge, so starting at 0 also rejects a first
    // label that begins above it. After each label the variable holds that label's last pixel row.
    int bottom = 0;
    for (int i = 1; i <= lines.size(); ++i) {
        QWidget* label = w.Find(QString("LblGlasText%1").arg(i));
        QVERIFY(label->y() >= bottom);
        bottom = label->geometry().bottom();
    }
    // A box of height h has the rows 0 to h - 1, hence the strict comparison.
    QVERIFY(bottom < box->height());
}

void TestGlassSteps::glassSetSwitchAndStore()
{
    const auto started = StartAt(StepIds::Glas, {.Model = BaseModels::Lumbra, .Answers = {{StepIds::GlasFragen, LumbraAnswers(1)}}});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(int(w.Config().GlassSet), 1);
    w.Click("RadioGlasQ2");
    QCOMPARE(BulletLines(w, 8, "GlasText").size(), 2);
    // Q4 had filled the third label before. Changing to the shorter Q2 list must empty that label
    // and hide its bullet.
    QVERIFY(w.Find<QLabel>("LblGlasText3")->text().isEmpty());
    QVERIFY(w.Find("DotGlasText3")->isHidden());
    QCOMPARE(w.Find<QLabel>("LblGlasImageDetail")->text(), QString("Q2"));
    w.Click("RadioGlasQ4");
    QCOMPARE(BulletLines(w, 8, "GlasText").size(), 3);
    QVERIFY(w.Find("DotGlasText4")->isHidden());
    // The bold caption stays on the recommendation.
    w.Click("RadioGlasQ8");
    QVERIFY(Bold(w.Find("RadioGlasQ4")));
    QVERIFY(!Bold(w.Find("RadioGlasQ8")));
    // The four requests are 29 for Q4 on arrival, 28 for Q2, 29 for Q4 again and 31 for Q8.
    QCOMPARE(w.PictureRequests.mid(w.PictureRequests.size() - 4), (QList<std::uint8_t>{29, 28, 29, 31}));

    // Next stores the selection; the coating step names it, and a new arrival moves the bold.
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(9));
    QCOMPARE(int(w.Config().GlassSet), 3);
    QCOMPARE(w.Find<QLabel>("LblGlasBeschTitle")->text(),
             QString("Ihr Glassatz Q8 ist auch mit einer völlig transparenten Kunststoffbeschichtung lieferbar."));
    w.Back();
    // The second Back goes on to the questions, so the Next after it arrives at step 8 anew and
    // takes the stored set 3 as the recommendation.
    w.Back();
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(8));
    QVERIFY(Bold(w.Find("RadioGlasQ8")));
    QVERIFY(!Bold(w.Find("RadioGlasQ4")));
    QVERIFY(w.Find<QRadioButton>("RadioGlasQ8")->isChecked());
    // The set on display is shown again without rebuilding it.
    QCOMPARE(int(w.PictureRequests.last()), 31);
    // The count covers the whole run, and the click on Q8 made the only request for 31. Neither
    // coming back nor the new arrival asked for it again.
    QCOMPARE(w.PictureRequests.count(31), 1);
}

void TestGlassSteps::glassSetDecisionNotStored()
{
    // The glass questions write their set when they decide, not when they are left.
    const auto started = StartAt(StepIds::Glas, {.Model = BaseModels::Lumbra, .Answers = {{StepIds::GlasFragen, LumbraAnswers(0)}}});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(int(w.Config().GlassSet), 0);
    w.Click("RadioGlasQ7");
    w.Next();
    QCOMPARE(int(w.Config().GlassSet), 2);
    w.Back();
    w.Back();
    QCOMPARE(w.CurrentId(), TStepId(7));
    // The questions still hold Nein, Nein. If leaving them stored a set, this Next would turn the
    // chosen 2 back into 0.
    w.Next();
    QCOMPARE(int(w.Config().GlassSet), 2);
    QVERIFY(w.Find<QRadioButton>("RadioGlasQ7")->isChecked());
    QVERIFY(Bold(w.Find("RadioGlasQ7")));
}

void TestGlassSteps::unknownGlassSet()
{
    const auto started = StartAt(StepIds::Glas, {.Model = BaseModels::Lumbra, .Answers = {{StepIds::GlasFragen, LumbraAnswers(0)}}});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(int(w.Config().GlassSet), 0);
    w.Config().GlassSet = 7;
    // Step 8 is already on display, so Enter is called directly to make it read the changed
    // configuration.
    w.Current()->Enter(w.Config());
    QCOMPARE(w.Messages.Texts(), QStringList{"Unbekannter Glassatz: 7"});
    // With no radio checked, Next has no selection to store, which is why GlassSet still holds 7
    // further down.
    for (const QString& radio : kSetRadios)
        QVERIFY(!w.Find<QRadioButton>(radio)->isChecked());
    // Nothing is stored and the wizard goes on; the titles lack the code.
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(9));
    QCOMPARE(int(w.Config().GlassSet), 7);
    QCOMPARE(w.Find<QLabel>("LblGlasBeschTitle")->text(),
             QString("Ihr Glassatz ist auch mit einer völlig transparenten Kunststoffbeschichtung lieferbar."));
    QVERIFY(w.NextUntil(10));
    QCOMPARE(w.Find<QLabel>("LblGlasSchliffTitle")->text(),
             QString("Ihr Glassatz wird standardmäßig mit dem Schliff NS 29/32 geliefert.\r\n"
                     "Auf Wunsch sind auch Sonderschliffe erhältlich."));
    // The first message came from the Enter call above, the other two on the way through the
    // following steps.
    QCOMPARE(w.Messages.Texts(), QStringList(3, "Unbekannter Glassatz: 7"));
}

void TestGlassSteps::coating()
{
    const QStringList coated = {"Die Beschichtung dient als Implosionsschutz",
                                "Erhöht die Sicherheit bei unbeabsichtigtem Glasbruch", "Vollständig transparent",
                                "Für optimalen Schutz empfehlen wir Ihnen zu Ihrem beschichteten Glassatz eine Schutzhaube."};
    const auto started = StartAt(StepIds::Glas, {.Model = BaseModels::Lumbra, .Answers = {{StepIds::GlasFragen, LumbraAnswers(2)}}});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(int(w.Config().GlassSet), 2);
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(9));
    QCOMPARE(w.Find<QLabel>("LblGlasBeschTitle")->text(),
             QString("Ihr Glassatz Q7 ist auch mit einer völlig transparenten Kunststoffbeschichtung lieferbar."));
    QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString("Glassatz"));
    // This pointer is used again after the step has been left and entered anew, which relies on
    // the step keeping its widgets.
    auto* besch = w.Find<QRadioButton>("RadioGlasBeschBesch");
    QVERIFY(besch->isChecked());
    QVERIFY(Bold(besch));
    QCOMPARE(Pixels(besch), 16);
    QCOMPARE(BulletLines(w, 9, "GlasBeschText"), coated);

    w.Click("RadioGlasBeschUn");
    QCOMPARE(BulletLines(w, 9, "GlasBeschText"), QStringList{"Preisgünstige Variante"});
    w.Next();
    // Step ids do not give the order of the steps: 9 is followed by 31, and 31 by 10.
    QCOMPARE(w.CurrentId(), TStepId(31));
    QVERIFY(!w.Config().Coated);
    // Uncoated: nothing recommended, no picture, no details.
    QVERIFY(!w.Find<QCheckBox>("CheckZubehoer1Schild")->isChecked());
    QVERIFY(!w.Find<QCheckBox>("CheckZubehoer1Haube")->isChecked());
    QVERIFY(w.Find("PnZubehoer1Pic")->isHidden());
    // An empty result also means that all four labels are empty, because text without a bullet
    // would be listed too.
    QVERIFY(BulletLines(w, 31, "Zubehoer1Text").isEmpty());

    // Back shows the choice as left; a new arrival from the set step offers the coating again.
    w.Back();
    QVERIFY(w.Find<QRadioButton>("RadioGlasBeschUn")->isChecked());
    QCOMPARE(BulletLines(w, 9, "GlasBeschText").size(), 1);
    w.Click("RadioGlasBeschBesch");
    QCOMPARE(BulletLines(w, 9, "GlasBeschText"), coated);
    w.Click("RadioGlasBeschUn");
    // The step is left with uncoated selected, yet the next arrival preselects the coating, and
    // the final Next stores it without another click.
    w.Back();
    w.Next();
    QVERIFY(besch->isChecked());
    QCOMPARE(BulletLines(w, 9, "GlasBeschText"), coated);
    w.Next();
    QVERIFY(w.Config().Coated);
}

void TestGlassSteps::protection()
{
    const QStringList hood = {"Aus widerstandsfähigem, hochtransparentem Kunststoff zum Schutz vor Implosionen",
                              "Hohe Visibilität", "Einfacher und schneller Zugriff auf den Kolben und das Heizbad"};
    const QStringList shield = {"Aus widerstandsfähigem, hochtransparentem Kunststoff zum Schutz beim Kolbenwechsel",
                                "Wird auf dem Heizbadrand befestigt"};
    const auto started = StartAt(StepIds::Zubehoer1);
    QVERIFY(started);
    TWizard& w = *started;
    QVERIFY(w.Config().Coated);
    auto* shieldBox = w.Find<QCheckBox>("CheckZubehoer1Schild");
    auto* hoodBox = w.Find<QCheckBox>("CheckZubehoer1Haube");
    auto* detail = w.Find<QLabel>("LblZubehoer1ImageDetail");
    // Coated: the hood is recommended and shown.
    QVERIFY(hoodBox->isChecked());
    QVERIFY(!shieldBox->isChecked());
    QCOMPARE(BulletLines(w, 31, "Zubehoer1Text"), hood);
    QCOMPARE(int(w.PictureRequests.last()), 51);
    QCOMPARE(detail->text(), QString("Schutzhaube"));
    QVERIFY(!w.Find("PnZubehoer1Pic")->isHidden());
    QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString("Zubehör"));
    QVERIFY(w.Find<QPushButton>("BtCart")->isHidden());

    // The details show the item clicked last, checked or not.
    w.Click(shieldBox);
    QCOMPARE(BulletLines(w, 31, "Zubehoer1Text"), shield);
    QCOMPARE(detail->text(), QString("Schutzschild"));
    QCOMPARE(int(w.PictureRequests.last()), 52);
    // The hood has been checked since arrival, so this click clears it, and the details turn to it
    // all the same.
    w.Click(hoodBox);
    QVERIFY(!hoodBox->isChecked());
    QCOMPARE(BulletLines(w, 31, "Zubehoer1Text"), hood);
    QCOMPARE(int(w.PictureRequests.last()), 51);
    w.Click(shieldBox);
    QVERIFY(!shieldBox->isChecked());
    QCOMPARE(BulletLines(w, 31, "Zubehoer1Text"), shield);
    // The hood has three lines and the shield two, so the third label must be emptied when the
    // details change.
    QVERIFY(w.Find<QLabel>("LblZubehoer1Text3")->text().isEmpty());

    // Both boxes are clear here after the clicks above, so these two clicks check both, and Next
    // has to store each of them.
    w.Click(shieldBox);
    w.Click(hoodBox);
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(10));
    QVERIFY(w.Config().Shield);
    QVERIFY(w.Config().Hood);
    // Back keeps the choice; a new arrival from the coating step resets it.
    w.Back();
    QVERIFY(shieldBox->isChecked());
    QVERIFY(hoodBox->isChecked());
    w.Click(hoodBox);
    w.Next();
    QVERIFY(w.Config().Shield);
    QVERIFY(!w.Config().Hood);
    w.Back();
    // The wizard goes from 10 by way of 31 to 9, and the Next that follows is a new arrival. The
    // glass set is still coated, so the hood alone is recommended again.
    w.Back();
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(31));
    QVERIFY(!shieldBox->isChecked());
    QVERIFY(hoodBox->isChecked());
    QCOMPARE(BulletLines(w, 31, "Zubehoer1Text"), hood);
}

void TestGlassSteps::jointStore_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("joint");
    // An empty choice means that nothing is clicked, so this row tests what Next stores from the
    // preselection alone.
    QTest::newRow("standard kept") << QString() << 0;
    // Qt Test turns a plain string literal into a QString when it is streamed into a row, so it
    // fits the QString column.
    QTest::newRow("NS 24/29") << "RadioGlasSchliff2429" << 1;
    QTest::newRow("NS 24/40") << "RadioGlasSchliff2440" << 2;
}

void TestGlassSteps::jointStore()
{
    QFETCH(QString, choice);
    QFETCH(int, joint);
    const auto started = StartAt(StepIds::Glas, {.Model = BaseModels::Lumbra, .Answers = {{StepIds::GlasFragen, LumbraAnswers(2)}}});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(int(w.Config().GlassSet), 2);
    // 9 is none of the joints 0 to 2, so the "standard kept" row passes only if Next really writes
    // 0.
    w.Config().Joint = 9;
    QVERIFY(w.NextUntil(10));
    QCOMPARE(w.Find<QLabel>("LblGlasSchliffTitle")->text(),
             QString("Ihr Glassatz Q7 wird standardmäßig mit dem Schliff NS 29/32 geliefert.\r\n"
                     "Auf Wunsch sind auch Sonderschliffe erhältlich."));
    QCOMPARE(w.Find<QLabel>("LblProgress")->text(), QString("Glasschliff"));
    auto* standard = w.Find<QRadioButton>("RadioGlasSchliff2932");
    QVERIFY(standard->isChecked());
    QVERIFY(Bold(standard));
    QCOMPARE(Pixels(standard), 16);
    if (!choice.isEmpty())
        w.Click(choice);
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(11));
    QCOMPARE(int(w.Config().Joint), joint);
    // A new arrival offers the standard joint again.
    w.Back();
    w.Back();
    w.Next();
    QCOMPARE(w.CurrentId(), TStepId(10));
    // In the two rows with a special joint, 1 or 2 has been stored by now, and the new arrival
    // still preselects the standard.
    QVERIFY(standard->isChecked());
}

void TestGlassSteps::englishTitles()
{
    const auto started = StartAt(StepIds::GlasFragen, {.Language = "English", .Model = 2});
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(ShownQuestions(w), QStringList{"Would you like to use the automatic distillation programs of the Solvix Orvex?"});
    // As in the German table, Ja, Ja on Orvex decides on set 3, so the titles that follow must
    // name Q8.
    Answer(w, {"RadioGlasFragen1Ja", "RadioGlasFragen2Ja"});
    QCOMPARE(w.CurrentId(), TStepId(8));
    QCOMPARE(w.Find<QRadioButton>("RadioGlasQ8")->text(), QString("Glassware set Q8"));
    w.Next();
    QCOMPARE(w.Find<QLabel>("LblGlasBeschTitle")->text(),
             QString("Your glassware set Q8 is also available with a completely transparent plastic coating."));
    w.Next();
    // No choice was changed on the coating step, so the preselected coating was stored and the
    // hood is the item on show.
    QCOMPARE(w.Find<QLabel>("LblZubehoer1ImageDetail")->text(), QString("Protective hood"));
    w.Next();
    QCOMPARE(w.Find<QLabel>("LblGlasSchliffTitle")->text(),
             QString("Your glassware set Q8 comes with the ground joint NS 29/32 as standard.\r\n"
                     "Special ground joints are available on request."));
    QVERIFY(w.Messages.Messages.isEmpty());
}

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included after
// it. Without that the meta-object code would be missing at link time.
ROTA_TEST_MAIN(TestGlassSteps)
#include "tst_glasssteps.moc"
