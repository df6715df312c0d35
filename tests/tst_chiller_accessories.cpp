// The circulation chillers (one at most, with data sheet and picture) and the further
// accessories (hose set warning, details, the sensor only for Lumbra and Orvex).
#include "UControls.h"
#include "UKolmaris.h"
#include "Wizard.h"

#include <QTest>

namespace {

bool Checked(const TWizard& w, const QString& name)
{
    return w.Find<QAbstractButton>(name)->isChecked();
}

bool Shown(const TWizard& w, const QString& name)
{
    // isHidden() reports the widget's own state. isVisible() would also be false for a shown
    // widget whose parent is not on screen.
    return !w.Find(name)->isHidden();
}

QStringList Sheet(const TWizard& w)
{
    return MemoLines(w.Find<QPlainTextEdit>("MemoUmlaufkuehlerText"));
}

// Detail lines of step 32, each with whether its bullet shows.
QStringList Details(const TWizard& w)
{
    // Always three entries. A line without text and without a bullet comes out as two blanks,
    // which the expected lists below contain as "  ".
    QStringList lines;
    for (int i = 1; i <= 3; ++i)
        lines << QString("%1%2").arg(Shown(w, QString("DotZubehoer2Text%1").arg(i)) ? "* " : "  ",
                                     w.Find<QLabel>(QString("LblZubehoer2Text%1").arg(i))->text());
    return lines;
}

// Thirteen lines: "- " opens an item and two blanks continue it. Five of them are continuations, a
// number optionalSheetLines relies on.
const QStringList kFrigonSheet = {
    QString::fromUtf8("- Minimaler Platzbedarf, Stellfläche 470x405mm"),
    QString::fromUtf8("- Arbeitstemperaturbereich: -10°C bis 40°C"),
    QString::fromUtf8("- Kühlleistung bei Umgebungstemperatur 20°C"),
    QString::fromUtf8("  bei 15°C 400W, bei 0°C 300W, bei -10°C 270W"),
    QString::fromUtf8("- Geringer Kühlflüssigkeitseinsatz durch"),
    QString::fromUtf8("  neuartige Reglerfunktion"),
    QString::fromUtf8("- Hohe Regelgenauigkeit: +-0,5K"),
    QString::fromUtf8("- Entspricht exakt den Anforderungen moderner"),
    QString::fromUtf8("  Rotationsverdampfer in punkto Leistung,"),
    QString::fromUtf8("  Umwälzmenge und Bauform"),
    QString::fromUtf8("- Kurze direkte Verbindungen zwischen Kühler und"),
    QString::fromUtf8("  Rotationsverdampfer verhindern Kälteverluste"),
    QString::fromUtf8("- FCKW-frei"),
};

// Six lines, of which only the second is a continuation.
const QStringList kFrigonMiniSheet = {
    QString::fromUtf8("- Umlaufkühler für alle Standard-Rotationsverdampfer"),
    QString::fromUtf8("  (bis 4 Liter) geeignet"),
    QString::fromUtf8("- Geringer Platzbedarf: 225x450mm"),
    QString::fromUtf8("- Kühltemperatur (fest eingestellt): 7°C"),
    QString::fromUtf8("- Kühlleistung bei 7°C: 370 W"),
    QString::fromUtf8("- FCKW-frei"),
};

// Compared as a whole, so the wording must match to the letter, including the accent in
// "System´s".
const QString kWarning = QString::fromUtf8(
    "Achtung: durch Abwählen dieser Komponente kann die Funktion des System´s nicht mehr garantiert werden!");

} // namespace

class TestChillerAccessories : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void chillerClicks_data();
    void chillerClicks();
    void chillerEntry();
    void optionalSheetLines();
    void accessoriesEntry_data();
    void accessoriesEntry();
    void hoseWarningOncePerVisit();
    void detailsFollowTheClick();
    void accessoriesStored();
};

// Clicks on the two boxes (F = Frigon, M = mini): the boxes, the sheet, the picture panel and
// what Next stores.
void TestChillerAccessories::chillerClicks_data()
{
    // Letters separated by blanks, clicked from left to right in a freshly opened step.
    QTest::addColumn<QString>("clicks");
    // The number stored in the configuration: 0 for none, 1 for Frigon, 2 for the mini.
    QTest::addColumn<int>("chiller");
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<std::uint8_t>("lastPicture");

    // lastPicture is not compared in this row, since the test looks at the picture only after a
    // click.
    QTest::newRow("nothing") << "" << 0 << QStringList() << std::uint8_t(53);
    QTest::newRow("Frigon") << "F" << 1 << kFrigonSheet << std::uint8_t(38);
    QTest::newRow("mini") << "M" << 2 << kFrigonMiniSheet << std::uint8_t(39);
    QTest::newRow("mini, then Frigon") << "M F" << 1 << kFrigonSheet << std::uint8_t(38);
    QTest::newRow("Frigon, then mini") << "F M" << 2 << kFrigonMiniSheet << std::uint8_t(39);
    QTest::newRow("Frigon unchecked") << "F F" << 0 << QStringList() << std::uint8_t(53);
    // Choosing Frigon drops the mini for good, so unchecking Frigon leaves nothing chosen and does
    // not bring the mini back.
    QTest::newRow("mini, Frigon, Frigon unchecked") << "M F F" << 0 << QStringList() << std::uint8_t(53);
}

void TestChillerAccessories::chillerClicks()
{
    QFETCH(QString, clicks);
    QFETCH(int, chiller);
    QFETCH(QStringList, sheet);
    QFETCH(std::uint8_t, lastPicture);

    auto w = StartAt(StepIds::Umlaufkuehler);
    QVERIFY(w);
    QList<std::uint8_t> shown; // pictures requested per click, to see the sheet flash on unchecking
    for (const QString& click : clicks.split(' ', Qt::SkipEmptyParts)) {
        // Cleared before each click so that front() is the first picture this click asked for. In
        // "F F" the second click asks for 38 first, although the step ends on 53.
        w->PictureRequests.clear();
        w->Click(click == "F" ? "CheckUmlaufkuehler" : "CheckUmlaufkuehlerMini");
        shown << w->PictureRequests.front();
    }
    // The boxes behave like a choice of one at most, yet both may be off, which a radio group
    // would not allow.
    QVERIFY(!(Checked(*w, "CheckUmlaufkuehler") && Checked(*w, "CheckUmlaufkuehlerMini")));
    QCOMPARE(Checked(*w, "CheckUmlaufkuehler"), chiller == 1);
    QCOMPARE(Checked(*w, "CheckUmlaufkuehlerMini"), chiller == 2);
    QCOMPARE(Sheet(*w), sheet);
    QCOMPARE(Shown(*w, "PnUmlaufluehlerPic"), chiller != 0);
    if (!clicks.isEmpty()) {
        QCOMPARE(w->Step<TStep>(30)->PictureId, lastPicture);
        // Every click first shows the data of the box clicked, also when it was unchecked.
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i], std::uint8_t(clicks.split(' ')[i] == "F" ? 38 : 39));
    }

    // A number that no choice produces. When it has become 0, 1 or 2 after Next, Next must have
    // written it, also with nothing chosen.
    w->Config().Chiller = 7;
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(32));
    QCOMPARE(int(w->Config().Chiller), chiller);
    // The choice must reach the order list too, and no chiller line may appear there when none was
    // chosen.
    const bool listed = std::ranges::any_of(w->Config().BuildOrderList(), [](const TOrderItem& item) {
        return item.Description.startsWith(QString::fromUtf8("Umlaufkühler"));
    });
    QCOMPARE(listed, chiller != 0);
}

// A forward arrival starts with nothing chosen, whatever was stored before.
void TestChillerAccessories::chillerEntry()
{
    auto w = StartAt(StepIds::Umlaufkuehler);
    QVERIFY(w);
    QCOMPARE(w->PictureRequests.back(), std::uint8_t(53));
    QVERIFY(!Shown(*w, "PnUmlaufluehlerPic"));
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString::fromUtf8("Umlaufkühler"));
    w->Click("CheckUmlaufkuehlerMini");
    // Leaving by Next stores the 2 that is still expected at the end.
    w->Next();
    w->Back();
    QVERIFY(Checked(*w, "CheckUmlaufkuehlerMini")); // Back shows the frame as it was left
    // Leaves the step backwards, so that the following Next is a new forward arrival and not a
    // return.
    w->Back();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(30));
    QVERIFY(!Checked(*w, "CheckUmlaufkuehlerMini"));
    QVERIFY(!Shown(*w, "PnUmlaufluehlerPic"));
    QVERIFY(Sheet(*w).isEmpty());
    // Arriving clears the boxes but not the configuration, which keeps the earlier choice until
    // the step is next left forwards.
    QCOMPARE(int(w->Config().Chiller), 2);
}

// Only the two continuation lines may be dropped by a language file; other empty texts keep
// their prefix.
void TestChillerAccessories::optionalSheetLines()
{
    auto w = StartAt(StepIds::Umlaufkuehler);
    QVERIFY(w);
    {
        // Set after the step was opened, so the texts must be looked up at the click. The scope
        // object limits the language to its block.
        const TLanguageScope language("[Misc]\nUmlaufkuehler.Caption10=\nUmlaufkuehler.Caption4=\n");
        w->Click("CheckUmlaufkuehler");
        const QStringList sheet = Sheet(*w);
        // Twelve of the thirteen lines remain: one continuation is dropped, and the other four
        // stay as bare prefixes.
        QCOMPARE(sheet.size(), 12);
        // Caption4 is empty as well, but its line must stay, reduced to the two blanks.
        QCOMPARE(sheet[3], QString("  "));
        QCOMPARE(sheet[0], QString("- ")); // a key the file lacks yields the empty text
        QCOMPARE(sheet.count(QString("  ")), 4);
    }
    {
        const TLanguageScope language("[Misc]\nUmlaufkuehler.Caption15=Chiller\n");
        w->Click("CheckUmlaufkuehlerMini");
        // Five of six lines: the only continuation of this sheet is gone, while the items without
        // text keep their "- ".
        QCOMPARE(Sheet(*w), (QStringList{"- Chiller", "- ", "- ", "- ", "- "}));
    }
}

void TestChillerAccessories::accessoriesEntry_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("sensor");
    QTest::newRow("Kasto") << 0 << false;
    QTest::newRow("Lumbra") << 1 << true;
    QTest::newRow("Orvex") << 2 << true;
}

void TestChillerAccessories::accessoriesEntry()
{
    QFETCH(int, model);
    QFETCH(bool, sensor);
    // Sets the model at the chiller step, ahead of the accessories step, whose arrival decides
    // whether the sensor box shows.
    auto w = StartAt(StepIds::Zubehoer2, {.Prepare = {{StepIds::Umlaufkuehler, [model](TWizard& wizard) {
                                                  wizard.Config().BaseModel = std::uint8_t(model);
                                              }}}});
    QVERIFY(w);
    QCOMPARE(Shown(*w, "CheckZubehoer2Fuehler"), sensor);
    // The hose set is the one box that starts checked, and its picture and details are on screen
    // from the start.
    QVERIFY(Checked(*w, "CheckZubehoer2Schlauch"));
    for (const char* box : {"CheckZubehoer2Heizbad", "CheckZubehoer2Bremse", "CheckZubehoer2Fuehler"})
        QVERIFY(!Checked(*w, box));
    QVERIFY(Shown(*w, "PnZubehoer2Pic"));
    QCOMPARE(w->PictureRequests.back(), std::uint8_t(60));
    QCOMPARE(Details(*w), (QStringList{"* 5m Vakuumschlauch", "* 6m Wasserschlauch", "  "}));
    QCOMPARE(w->Find<QLabel>("LblZubehoer2ImageDetail")->text(), QString("Schlauchset "));
    // Checking the hose set on arrival must not bring up the warning that belongs to unchecking
    // it.
    QVERIFY(w->Messages.Texts().isEmpty());
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString::fromUtf8("Zubehör"));

    // Set against the unchecked box, so that the false after Next proves it was written, also for
    // Kasto, where the box is hidden.
    w->Config().BoilingSensor = true;
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(33));
    QVERIFY(!w->Config().BoilingSensor);
    QVERIFY(w->Config().HoseSet);

    // A second forward arrival after the hose-set picture was the last one: the panel shows again.
    w->Back();
    // The first Back only returns to this step as it was left. This one leaves it, which makes the
    // Next below a forward arrival.
    w->Back();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(32));
    QVERIFY(Shown(*w, "PnZubehoer2Pic"));
    QCOMPARE(Details(*w), (QStringList{"* 5m Vakuumschlauch", "* 6m Wasserschlauch", "  "}));
}

void TestChillerAccessories::hoseWarningOncePerVisit()
{
    auto w = StartAt(StepIds::Zubehoer2);
    QVERIFY(w);
    // Puts other details on screen first. The hose lines found after the next click must therefore
    // come from that click.
    w->Click("CheckZubehoer2Heizbad");
    w->Click("CheckZubehoer2Schlauch");
    QCOMPARE(w->Messages.Texts(), QStringList{kWarning});
    // The hose-set details are on screen when the warning shows.
    QCOMPARE(Details(*w).front(), QString("* 5m Vakuumschlauch"));
    // Checks the box again, and the next click unchecks it a second time without another warning.
    w->Click("CheckZubehoer2Schlauch");
    w->Click("CheckZubehoer2Schlauch");
    QCOMPARE(w->Messages.Texts().size(), 1);
    QVERIFY(!Checked(*w, "CheckZubehoer2Schlauch"));

    // Back and Next return to the same visit's screen; a forward arrival arms the warning again.
    w->Next();
    w->Back();
    // The box came back unchecked, so this click checks it and only the following one could warn.
    w->Click("CheckZubehoer2Schlauch");
    w->Click("CheckZubehoer2Schlauch");
    QCOMPARE(w->Messages.Texts().size(), 1);
    w->Back();
    w->Next();
    // The new arrival has checked the box again, so a single click unchecks it and brings the
    // second warning.
    w->Click("CheckZubehoer2Schlauch");
    QCOMPARE(w->Messages.Texts(), (QStringList{kWarning, kWarning}));
}

void TestChillerAccessories::detailsFollowTheClick()
{
    auto w = StartAt(StepIds::Zubehoer2);
    QVERIFY(w);
    w->Click("CheckZubehoer2Heizbad");
    QCOMPARE(Details(*w), (QStringList{QString::fromUtf8("* Mit Wasser vermischbare Heizbadflüssigkeit"),
                                       QString::fromUtf8("* Maximaltemperatur: 240°C"), "* Abfüllmenge: 5l"}));
    // The trailing blank is part of the label text here and for the hose set.
    QCOMPARE(w->Find<QLabel>("LblZubehoer2ImageDetail")->text(), QString::fromUtf8("Heizbadflüssigkeit "));
    w->Click("CheckZubehoer2Bremse");
    QCOMPARE(Details(*w),
             (QStringList{QString::fromUtf8("* Verhindert Verunreinigung des Destillats bei schäumenden Lösemitteln"),
                          QString::fromUtf8("* Auch als Verlängerung für kleinere Kolben geeignet"), "  "}));
    w->Click("CheckZubehoer2Fuehler");
    // One request for each of the three clicks, in order: bath fluid 61, foam brake 49, sensor 48.
    QCOMPARE(w->PictureRequests.mid(w->PictureRequests.size() - 3), (QList<std::uint8_t>{61, 49, 48}));

    // A box whose details are on screen toggles without a new picture or new details.
    const qsizetype requests = w->PictureRequests.size();
    // A marker: filling in the details again would overwrite it.
    w->Find<QLabel>("LblZubehoer2Text1")->setText("unchanged");
    w->Click("CheckZubehoer2Fuehler");
    QVERIFY(!Checked(*w, "CheckZubehoer2Fuehler"));
    QCOMPARE(w->PictureRequests.size(), requests);
    QCOMPARE(w->Find<QLabel>("LblZubehoer2Text1")->text(), QString("unchanged"));
}

void TestChillerAccessories::accessoriesStored()
{
    auto w = StartAt(StepIds::Zubehoer2);
    QVERIFY(w);
    w->Click("CheckZubehoer2Bremse");
    w->Click("CheckZubehoer2Fuehler");
    // Unchecks a box that starts checked. Together with the untouched bath fluid, the stored flags
    // cover a box switched off, one left off and two switched on.
    w->Click("CheckZubehoer2Schlauch");
    w->Next();
    const TKolmaris& c = w->Config();
    QCOMPARE((QList<bool>{c.HoseSet, c.BathFluid, c.FoamBrake, c.BoilingSensor}), (QList<bool>{false, false, true, true}));
}

ROTA_TEST_MAIN(TestChillerAccessories)
#include "tst_chiller_accessories.moc"
