// The screens of the vacuum branch: question steps, pump steps and the accessory family.
#include "UControls.h"
#include "UKolmaris.h"
#include "UStepPumpeC.h"
#include "UStepPumpeED.h"
#include "Wizard.h"

#include <QTest>

namespace {

const QString kWarning =
    QString::fromUtf8("Achtung: durch Abwählen dieser Komponente kann die Funktion des System´s nicht mehr garantiert werden!");

// A missing control is reported by name and answered with false. qFail only records the failure
// and does not leave the function, hence the return, which keeps the null pointer from being used.
bool Shown(const TWizard& w, const QString& name)
{
    QWidget* widget = w.Find(name);
    if (!widget) {
        QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
        return false;
    }
    return !widget->isHidden();
}

// Unlike Shown, this helper and the two below use the control at once, so the name must match an
// existing control of the given type.
bool Checked(const TWizard& w, const QString& name)
{
    return w.Find<QAbstractButton>(name)->isChecked();
}

QStringList Memo(const TWizard& w, const QString& name)
{
    return MemoLines(w.Find<QPlainTextEdit>(name));
}

QString Text(const TWizard& w, const QString& name)
{
    return w.Find<QLabel>(name)->text();
}

// Move strings to be continued: append further moves after a space. The first accepts the offer on
// 13, answers "Nein" on 14 and goes on; the second accepts the offered answers throughout.
const QString kToPump = "N N RadioVakuumQuelleNein N";        // Kasto, Lumbra: step 15; Orvex: step 17
const QString kToControlled = "N N N";                        // Kasto, Lumbra: step 21; Orvex: step 23

} // namespace

class TestVacuumSteps : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void questionsOfferYes_data();
    void questionsOfferYes();
    void valveBoxes_data();
    void valveBoxes();
    void pumpAccessoriesWithoutControlledVacuum();
    void panelRuleOfPumpAccessories();
    void panelRuleOfControlledVacuumAccessories();
    void orvexValveAccessories_data();
    void orvexValveAccessories();
    void coolerStep_data();
    void coolerStep();
    void valveDetailsInLabels();
    void valveForOrvexSourceIsOrdered();
    void pumpForKastoAndLumbra_data();
    void pumpForKastoAndLumbra();
    void pumpDetailsStoreOnlyOnTheFirstPumpStep();
    void pumpFamiliesForOrvex_data();
    void pumpFamiliesForOrvex();
    void pumpTypeIsKept();
};

void TestVacuumSteps::questionsOfferYes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("toStep");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("13") << 1 << "N" << 13 << "RadioVakuumJa" << "RadioVakuumNein";
    QTest::newRow("14") << 1 << "N N" << 14 << "RadioVakuumQuelleJa" << "RadioVakuumQuelleNein";
    QTest::newRow("21") << 0 << "N N N" << 21 << "RadioVakuumKontrolleJa" << "RadioVakuumKontrolleNein";
}

// "Nein" is stored and shown again on Back, but every arrival forward offers "Ja".
void TestVacuumSteps::questionsOfferYes()
{
    QFETCH(int, model);
    QFETCH(QString, toStep);
    QFETCH(int, step);
    QFETCH(QString, yes);
    QFETCH(QString, no);

    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(model)}}});
    QVERIFY(w);
    // Next stores the "Nein" on leaving, and Back returns to the same step, which is the arrival
    // that must show the stored answer. For step 14 the way is 14, 15, 14; for 13 it is 13, 12,
    // 13.
    w->Moves(toStep + " " + no + " N B");
    QCOMPARE(w->CurrentId(), TStepId(step));
    QVERIFY(Checked(*w, no) && !Checked(*w, yes));
    QVERIFY(!w->Find<QPushButton>("BtCart")->isHidden());
    // One step back and forward again makes the arrival a forward one, which resets the offer to
    // "Ja" although "Nein" was stored.
    w->Back();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(step));
    QVERIFY(Checked(*w, yes) && !Checked(*w, no));
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString::fromUtf8("Vakuumzubehör"));
}

void TestVacuumSteps::valveBoxes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("toStep");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("valve");
    QTest::addColumn<QString>("woulff");
    // The model picks the path: steps 16 and 22 are reached with Kasto or Lumbra, steps 20 and 23
    // with Orvex.
    QTest::newRow("16") << 1 << kToPump + " N" << 16 << "CheckPumpeEDValveZubVentil" << "CheckPumpeEDValveZubWoulff";
    QTest::newRow("20") << 2 << kToPump + " N N" << 20 << "CheckPumpeCValveVentil" << "CheckPumpeCValveWoulff";
    QTest::newRow("22") << 0 << kToControlled + " N" << 22 << "CheckVakuumKontrolleZub1Ventil"
                        << "CheckVakuumKontrolleZub1Woulff";
    QTest::newRow("23") << 2 << kToControlled << 23 << "CheckVakuumKontrolleZub2Ventil" << "CheckVakuumKontrolleZub2Woulff";
}

// The two valve boxes exclude each other; deselecting both warns once per visit.
void TestVacuumSteps::valveBoxes()
{
    QFETCH(int, model);
    QFETCH(QString, toStep);
    QFETCH(int, step);
    QFETCH(QString, valve);
    QFETCH(QString, woulff);

    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(model)}}});
    QVERIFY(w);
    w->Moves(toStep);
    QCOMPARE(w->CurrentId(), TStepId(step));
    // The valve with bottle is the initial offer. The clicks below start from this state, so a
    // changed offer would alter the meaning of each of them.
    QVERIFY(!Checked(*w, valve) && Checked(*w, woulff));

    // A click on the unchecked box moves the choice over instead of adding to it. A valve remains
    // chosen after both clicks, so switching must not warn.
    w->Click(valve);
    QVERIFY(Checked(*w, valve) && !Checked(*w, woulff));
    w->Click(woulff);
    QVERIFY(!Checked(*w, valve) && Checked(*w, woulff));
    QVERIFY(w->Messages.Texts().isEmpty());

    // The bottle box is checked here, so another click unchecks it and leaves neither box, which
    // is when the warning is first due.
    w->Click(woulff);
    QVERIFY(!Checked(*w, valve) && !Checked(*w, woulff));
    QCOMPARE(w->Messages.Texts(), QStringList{kWarning});
    QCOMPARE(w->Messages.Messages.first().Caption, QString());

    // Valve on, valve off, bottle on, bottle off: the state without a valve is reached twice more,
    // and the count still has to be 1.
    w->Click(valve);
    w->Click(valve);
    w->Click(woulff);
    w->Click(woulff);
    QVERIFY(!Checked(*w, valve) && !Checked(*w, woulff));
    QCOMPARE(w->Messages.Texts().size(), 1);

    // Back and forward again is a new visit.
    w->Back();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(step));
    QVERIFY(!Checked(*w, valve) && Checked(*w, woulff));
    // The messages of both visits are counted together, so the warning of the second visit brings
    // the count to 2.
    w->Click(woulff);
    QCOMPARE(w->Messages.Texts().size(), 2);
}

// Without controlled vacuum step 16 offers nothing, shows no details and never warns. The pump
// path never asks about it: a "Nein" on a source path the user went back from counts for nothing,
// and step 16 offers the valve with bottle as on any pump path.
void TestVacuumSteps::pumpAccessoriesWithoutControlledVacuum()
{
    const char* const boxes[] = {"CheckPumpeEDValveZubVentil", "CheckPumpeEDValveZubWoulff",
                                 "CheckPumpeEDValveZubHandRegler", "CheckPumpeEDValveZubSwitchbox"};
    // The flag is cleared by hand, since walking the pump path does not leave it false, as the
    // second half of this test shows. It is done on the step before 16, because step 16 sets up
    // its offer on arrival.
    const auto clear = [](TWizard& w) { w.Config().ControlledVacuum = false; };
    auto w = StartAt(StepIds::PumpeEDValveZub, {.Answers = {{StepIds::VakuumQuelle, {"RadioVakuumQuelleNein"}}},
                                                .Prepare = {{StepIds::GlasSchliff, SetBase(1)}, {StepIds::PumpeED, clear}}});
    QVERIFY(w);
    for (const char* box : boxes)
        QVERIFY(!Checked(*w, box));
    QVERIFY(!Shown(*w, "PnPumpeEDValveZubPic"));
    QVERIFY(Memo(*w, "MemoPumpeEDValveZubText").isEmpty());
    // From nothing checked, the first click checks the bottle and brings up its details; the
    // second unchecks it. That again leaves no valve, which would warn under controlled vacuum but
    // not here.
    w->Click("CheckPumpeEDValveZubWoulff");
    QVERIFY(Shown(*w, "PnPumpeEDValveZubPic"));
    QCOMPARE(w->PictureRequests.last(), 59);
    w->Click("CheckPumpeEDValveZubWoulff");
    QVERIFY(w->Messages.Texts().isEmpty());

    // Destroys the first wizard before the second is built. The assignment alone would build the
    // new one while the old one still exists.
    w.reset();
    w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(1)}}});
    QVERIFY(w);
    // The walk is 13, 14, 21, "Nein", 12, back to 21 and 14, then "Nein" for the source and on to
    // 15 and 16. The answer from step 21 was stored on the way, yet ControlledVacuum must be true
    // on arrival.
    w->Moves("N N N RadioVakuumKontrolleNein N B B RadioVakuumQuelleNein N N");
    QCOMPARE(w->CurrentId(), TStepId(16));
    QVERIFY(w->Config().ControlledVacuum);
    QVERIFY(Checked(*w, "CheckPumpeEDValveZubWoulff") && !Checked(*w, "CheckPumpeEDValveZubVentil"));
    QVERIFY(Shown(*w, "PnPumpeEDValveZubPic"));
    QCOMPARE(w->PictureRequests.last(), 59);
    w->Click("CheckPumpeEDValveZubWoulff");
    QCOMPARE(w->Messages.Texts().size(), 1);
}

// Step 16: a box left checked shows its details and picture, one left unchecked empties both.
void TestVacuumSteps::panelRuleOfPumpAccessories()
{
    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(1)}}});
    QVERIFY(w);
    w->Moves(kToPump + " N");
    QCOMPARE(w->CurrentId(), TStepId(16));
    QCOMPARE(Text(*w, "LblPumpeEDValveZubTitle"),
             QString::fromUtf8("Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten:"));
    QVERIFY(Shown(*w, "PnPumpeEDValveZubPic"));
    QCOMPARE(w->PictureRequests.last(), 59);
    QCOMPARE(Memo(*w, "MemoPumpeEDValveZubText").first(), QString::fromUtf8("- Zum Abscheiden von Kondensat nach dem Kühler,"));
    QCOMPARE(Text(*w, "LblPumpeEDValveZubImageDetail"), QString::fromUtf8("Vakuumventil mit Woulff'scher Flasche"));

    // The regulator is no part of the valve pair: it is checked in addition to the bottle, and the
    // panel switches to the box clicked last.
    w->Click("CheckPumpeEDValveZubHandRegler");
    QVERIFY(Shown(*w, "PnPumpeEDValveZubPic"));
    QCOMPARE(w->PictureRequests.last(), 62);
    QCOMPARE(Memo(*w, "MemoPumpeEDValveZubText"),
             (QStringList{"- Zur Regelung bereits vorhandener Vakuumpumpen", "  oder Hausvakuum",
                          "- Skala: 0 bis 1020 mbar, Skalateilung in 50mbar Schritten",
                          QString::fromUtf8("- Anschlüsse für Schlauch mit Innendurchmesser 8 mm"),
                          QString::fromUtf8("- Montage am Verdampfer möglich. Stativ im"), "  Lieferumfang enthalten",
                          "- Abmessungen: 80 x 80 x 150 (B x T x H / mm)"}));
    QCOMPARE(Text(*w, "LblPumpeEDValveZubImageDetail"), QString("Handvakuumregler"));

    // The regulator's click unchecks it and empties the panel even though the bottle is still
    // checked, so the panel follows the box just clicked and not the boxes that remain. After the
    // second click neither of the two is checked.
    for (const char* box : {"CheckPumpeEDValveZubHandRegler", "CheckPumpeEDValveZubWoulff"}) {
        w->Click(box);
        QVERIFY2(!Shown(*w, "PnPumpeEDValveZubPic"), box);
        QVERIFY(Memo(*w, "MemoPumpeEDValveZubText").isEmpty());
        QCOMPARE(w->PictureRequests.last(), 53);
    }

    w->Click("CheckPumpeEDValveZubSwitchbox");
    QVERIFY(Shown(*w, "PnPumpeEDValveZubPic"));
    QCOMPARE(w->PictureRequests.last(), 63);
    QCOMPARE(Memo(*w, "MemoPumpeEDValveZubText").size(), 7);
}

// Step 22: only the regulator and switchbox boxes hide the details when unchecked.
void TestVacuumSteps::panelRuleOfControlledVacuumAccessories()
{
    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(0)}}});
    QVERIFY(w);
    w->Moves(kToControlled + " N");
    QCOMPARE(w->CurrentId(), TStepId(22));
    QVERIFY(Shown(*w, "PnVakuumKontrolleZub1Pic"));
    QCOMPARE(w->PictureRequests.last(), 59);
    QVERIFY(!Checked(*w, "CheckVakuumKontrolleZub1HandRegler") && !Checked(*w, "CheckVakuumKontrolleZub1Switchbox"));

    // The bottle was checked on arrival, so this click unchecks it. Its five lines stay in view,
    // where step 16 would have emptied them.
    w->Click("CheckVakuumKontrolleZub1Woulff");
    QVERIFY(Shown(*w, "PnVakuumKontrolleZub1Pic"));
    QCOMPARE(Memo(*w, "MemoVakuumKontrolleZub1Text").size(), 5);

    // The first click checks the switchbox and shows picture 63; the second unchecks it and hides
    // the panel, which prepares the check of the valve box below.
    w->Click("CheckVakuumKontrolleZub1Switchbox");
    QCOMPARE(w->PictureRequests.last(), 63);
    w->Click("CheckVakuumKontrolleZub1Switchbox");
    QVERIFY(!Shown(*w, "PnVakuumKontrolleZub1Pic"));
    QVERIFY(Memo(*w, "MemoVakuumKontrolleZub1Text").isEmpty());
    QCOMPARE(w->PictureRequests.last(), 53);

    // With the panel hidden a valve box shows its details again, even the picture shown last.
    w->Click("CheckVakuumKontrolleZub1Ventil");
    QVERIFY(Shown(*w, "PnVakuumKontrolleZub1Pic"));
    QCOMPARE(w->PictureRequests.last(), 40);
    QCOMPARE(Memo(*w, "MemoVakuumKontrolleZub1Text").size(), 4);
}

void TestVacuumSteps::orvexValveAccessories_data()
{
    QTest::addColumn<QString>("pumpBox");
    QTest::addColumn<int>("pump");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("coolerPicture");
    // An empty pumpBox adds no click, so the pump offered on step 18 is taken, which is pump 1.
    // The cooler picture depends on the pump: 55 for the first, 56 for the second.
    QTest::newRow("valve control") << "" << 1
                                   << QString::fromUtf8("Für Ihre Pumora valve control benötigen Sie folgendes Zubehör:") << 55;
    QTest::newRow("valve tec") << "CheckPumpeCTec" << 2
                               << QString::fromUtf8("Für Ihre Pumora valve tec benötigen Sie folgendes Zubehör:") << 56;
}

// Step 20 names the pump chosen, opens with the valve details while bottle and cooler are checked,
// and keeps its details when a box is unchecked.
void TestVacuumSteps::orvexValveAccessories()
{
    QFETCH(QString, pumpBox);
    QFETCH(int, pump);
    QFETCH(QString, title);
    QFETCH(int, coolerPicture);

    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(2)}}});
    QVERIFY(w);
    w->Moves(kToPump + " N " + pumpBox + " N");
    QCOMPARE(w->CurrentId(), TStepId(20));
    // The choice of step 18 must be stored by the time step 20 is entered, because the title there
    // names the pump.
    QCOMPARE(w->Config().Pump, std::uint8_t(pump));
    QCOMPARE(Text(*w, "LblPumpeCValveZubTitle"), title);
    QVERIFY(!Checked(*w, "CheckPumpeCValveVentil") && Checked(*w, "CheckPumpeCValveWoulff"));
    QVERIFY(Checked(*w, "CheckPumpeCValveKuehler") && !Checked(*w, "CheckPumpeCValveSwitchbox"));
    // Picture 40 belongs to the valve box, not to the bottle that is checked: what is shown and
    // what is chosen differ on arrival.
    QCOMPARE(w->PictureRequests.last(), 40);
    QCOMPARE(Memo(*w, "MemoPumpeCValveText").first(), QString::fromUtf8("- Durch externe Bauform leicht zur Reinigung zugänglich"));

    // A count taken before the click shows that no request was added; comparing the last picture
    // would not reveal a repeated request for 40.
    const int requests = w->PictureRequests.size();
    w->Click("CheckPumpeCValveVentil"); // the valve's picture is shown already
    QCOMPARE(w->PictureRequests.size(), requests);

    // The cooler box was checked, so this click removes the cooler, yet the panel turns to the
    // cooler's details and picture.
    w->Click("CheckPumpeCValveKuehler");
    QVERIFY(!Checked(*w, "CheckPumpeCValveKuehler"));
    QVERIFY(Shown(*w, "PnPumpeCValveZubPic"));
    QCOMPARE(w->PictureRequests.last(), coolerPicture);
    QCOMPARE(Text(*w, "LblPumpeCValveZubImageDetail"), QString::fromUtf8("Kondensatkühler (optional)"));
    QCOMPARE(Memo(*w, "MemoPumpeCValveText").first(), QString::fromUtf8("- Zur Kondensierung von Restlösungsmitteln"));
}

void TestVacuumSteps::coolerStep_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("picture");
    // The rows need different models: the valve pumps reach step 19 through 16 on Kasto or Lumbra,
    // the vario pumps through 18 on Orvex. Orvex with a valve pump would go to step 20 instead.
    QTest::newRow("valve control") << 1 << kToPump + " N N"
                                   << QString::fromUtf8("Für Ihre Pumora valve control können wir Ihnen folgendes Zubehör anbieten:") << 55;
    QTest::newRow("valve tec") << 0 << kToPump + " CheckPumpeEDValveTec N N"
                               << QString::fromUtf8("Für Ihre Pumora valve tec können wir Ihnen folgendes Zubehör anbieten:") << 56;
    QTest::newRow("vario control") << 2 << kToPump + " CheckPumpeCRPMPump N N"
                                   << QString::fromUtf8("Für Ihre Pumora vario control können wir Ihnen folgendes Zubehör anbieten:") << 57;
    QTest::newRow("vario tec") << 2 << kToPump + " CheckPumpeCRPMPump N CheckPumpeCTec N"
                               << QString::fromUtf8("Für Ihre Pumora vario tec können wir Ihnen folgendes Zubehör anbieten:") << 58;
}

// Step 19 offers the cooler, checked on every arrival, with the pump's title and picture.
void TestVacuumSteps::coolerStep()
{
    QFETCH(int, model);
    QFETCH(QString, moves);
    QFETCH(QString, title);
    QFETCH(int, picture);

    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(model)}}});
    QVERIFY(w);
    w->Moves(moves);
    QCOMPARE(w->CurrentId(), TStepId(19));
    QCOMPARE(Text(*w, "LblPumpeCVarioZubTitle"), title);
    QCOMPARE(w->PictureRequests.last(), picture);
    QCOMPARE(Text(*w, "LblPumpeCVarioZubText1"), QString::fromUtf8("Zur Kondensierung von Restlösungsmitteln"));
    QVERIFY(Checked(*w, "CheckPumpeCVarioKuehler"));

    // The cooler is checked on arrival, so the click takes it away and Next stores that. The two
    // Back moves then lead over step 19 to the step before it.
    w->Click("CheckPumpeCVarioKuehler");
    w->Next();
    QVERIFY(!w->Config().CondensateCooler);
    w->Back();
    w->Back();
    // The number of requests so far serves as a mark: mid(requests) leaves only those made by the
    // new arrival. With 5 requests before, it starts at the sixth, so the earlier request for the
    // same picture cannot satisfy the check.
    const int requests = w->PictureRequests.size();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(19));
    QVERIFY(Checked(*w, "CheckPumpeCVarioKuehler"));
    QVERIFY(w->PictureRequests.mid(requests).contains(picture));
}

// Step 23 lists the details in bullet labels: two for the valve, four for the bottle.
void TestVacuumSteps::valveDetailsInLabels()
{
    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(2)}}});
    QVERIFY(w);
    w->Moves(kToControlled);
    QCOMPARE(w->CurrentId(), TStepId(23));
    // Collects the lines whose dot is shown and checks along the way that dot and text go
    // together: a dot without text or a text without a dot fails. It captures w by reference, so
    // it reads the labels as they are at each call.
    const auto lines = [&] {
        QStringList texts;
        for (int n = 1; n <= 5; ++n) {
            const bool dot = Shown(*w, QString("DotVakuumKontrolleZub2Text%1").arg(n));
            const QString text = Text(*w, QString("LblVakuumKontrolleZub2Text%1").arg(n));
            if (dot != !text.isEmpty())
                QTest::qFail(qPrintable(QStringLiteral("dot %1 does not follow its line").arg(n)), __FILE__, __LINE__);
            if (dot)
                texts << text;
        }
        return texts;
    };
    QCOMPARE(lines(), (QStringList{QString::fromUtf8("Zum Abscheiden von Kondensat nach dem Kühler, um die Ventile der "
                                                     "Vakuumpumpe zu schützen"),
                                   QString::fromUtf8("Einfache Befestigung neben der Liftsäule"),
                                   QString::fromUtf8("Direkte Verbindungsmöglichkeit mit dem Vakuumventil"),
                                   "Volumen von 250 ml"}));
    QCOMPARE(w->PictureRequests.last(), 59);

    // Going from four lines to two must also clear labels 3 and 4 and hide their dots, or the
    // lambda would return or report the leftovers.
    w->Click("CheckVakuumKontrolleZub2Ventil");
    QCOMPARE(lines(), (QStringList{QString::fromUtf8("Durch externe Bauform leicht zur Reinigung zugänglich"),
                                   QString::fromUtf8("Mit der Woulff´schen Flasche zu einer Einheit montierbar")}));
    QCOMPARE(w->PictureRequests.last(), 40);
    QCOMPARE(Text(*w, "LblVakuumKontrolleZub2ImageDetail"), QString("Vakuumventil"));
    QVERIFY(Shown(*w, "LblVakuumKontrolleZub2ImageDetail"));
}

// An Orvex with a source is never asked about controlled vacuum; the valve chosen on step 23 is
// ordered even after an earlier walk answered that question with "Nein".
void TestVacuumSteps::valveForOrvexSourceIsOrdered()
{
    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(2)}}});
    QVERIFY(w);
    // Sets directly what an earlier "Nein" would have left, instead of walking another model's
    // path to the question.
    w->Config().ControlledVacuum = false;
    // Three Next moves lead over 13 and 14 to 23, the click takes the valve alone, and the last
    // Next ends on 12. By then the flag must have turned true again.
    for (const QString& move : QStringList{"N", "N", "N", "CheckVakuumKontrolleZub2Ventil", "N"})
        move == "N" ? w->Next() : w->Click(move);
    QCOMPARE(w->CurrentId(), TStepId(12));
    QVERIFY(w->Config().ControlledVacuum);
    QStringList lines;
    for (const TOrderItem& item : w->Config().BuildOrderList())
        lines << item.Description;
    QVERIFY(lines.contains("Vakuumventil"));
    w->Click("RadioZusVakuum");
    QCOMPARE(Text(*w, "LblZusText1"), QString("Vakuumventil"));
}

void TestVacuumSteps::pumpForKastoAndLumbra_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("title");
    QTest::newRow("Kasto") << 0 << QString::fromUtf8("Wir empfehlen Ihnen für Ihren Solvix Kasto folgende Vakuumpumpe:");
    QTest::newRow("Lumbra") << 1 << QString::fromUtf8("Wir empfehlen Ihnen für Ihren Solvix Lumbra folgende Vakuumpumpe:");
}

// Step 15: one pump at most, its details and picture, the details button only for a checked pump.
void TestVacuumSteps::pumpForKastoAndLumbra()
{
    QFETCH(int, model);
    QFETCH(QString, title);

    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(model)}}});
    QVERIFY(w);
    w->Moves(kToPump);
    QCOMPARE(w->CurrentId(), TStepId(15));
    QCOMPARE(Text(*w, "LblPumpeEDTitle"), title);
    QVERIFY(Checked(*w, "CheckPumpeEDValve") && !Checked(*w, "CheckPumpeEDValveTec"));
    QVERIFY(Shown(*w, "PnPumpeEDPic") && Shown(*w, "BtPumpeEDDetails"));
    QCOMPARE(w->PictureRequests.last(), 43);
    QCOMPARE(Text(*w, "LblPumpeEDText3"), QString::fromUtf8("Hohe Saugleistung von 1,7 m³/h"));

    // The two pumps exclude each other, so checking the second unchecks the first, and picture,
    // text and the step's details follow.
    w->Click("CheckPumpeEDValveTec");
    QVERIFY(!Checked(*w, "CheckPumpeEDValve") && Checked(*w, "CheckPumpeEDValveTec"));
    QCOMPARE(w->PictureRequests.last(), 44);
    QCOMPARE(Text(*w, "LblPumpeEDText3"), QString::fromUtf8("Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h"));
    // Title and text of the details are ready as soon as the pump is checked, before the button is
    // pressed. The points are set apart by an empty line, hence the doubled CR LF.
    auto* step = w->Step<TStepPumpeED>(15);
    QCOMPARE(step->DetailsTitle, QString("Beschreibung zu Pumora valve tec"));
    QCOMPARE(step->DetailsText, QString::fromUtf8("- 2-stufige Membranpumpe aus chemikalienbeständigem Material\r\n\r\n"
                                                  "- Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h\r\n\r\n"
                                                  "- Maximaler Enddruck von 12mbar"));

    // Unchecked: the details stay, the button goes.
    const int requests = w->PictureRequests.size();
    // A click on the checked pump leaves none chosen, which the step allows. The unchanged number
    // of requests and the unchanged third line show that the panel was left alone.
    w->Click("CheckPumpeEDValveTec");
    QVERIFY(!Checked(*w, "CheckPumpeEDValve") && !Checked(*w, "CheckPumpeEDValveTec"));
    QVERIFY(Shown(*w, "PnPumpeEDPic") && !Shown(*w, "BtPumpeEDDetails"));
    QCOMPARE(w->PictureRequests.size(), requests);
    QCOMPARE(Text(*w, "LblPumpeEDText3"), QString::fromUtf8("Saugleistung bei 50/60 Hz von 0,75/0,9 m³/h"));

    // Every arrival offers the first pump again.
    w->Back();
    w->Next();
    QVERIFY(Checked(*w, "CheckPumpeEDValve") && !Checked(*w, "CheckPumpeEDValveTec"));
    QVERIFY(Shown(*w, "BtPumpeEDDetails"));
    QCOMPARE(w->PictureRequests.last(), 43);
}

// The details window of step 15 opens with the pump already stored; that of step 18 stores nothing.
void TestVacuumSteps::pumpDetailsStoreOnlyOnTheFirstPumpStep()
{
    {
        auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(1)}}});
        QVERIFY(w);
        w->Moves(kToPump + " CheckPumpeEDValveTec");
        // Planted so that the clearing can be seen: the 0 recorded last means that the switchbox
        // was reset before the details opened.
        w->Config().Switchbox = true;
        QStringList shown;
        // The handler stands in for the details window and records what the configuration holds at
        // the moment of the call. Reading it after the click would not show whether the pump was
        // stored before or after the window opened.
        w->Step<TStepPumpeED>(15)->OnShowDetails = [&](TObject*, const QString& title, const QString&) {
            shown << title << QString::number(w->Config().Pump) << QString::number(w->Config().Switchbox);
        };
        QTest::mouseClick(w->Find<QAbstractButton>("BtPumpeEDDetails"), Qt::LeftButton);
        QCOMPARE(shown, (QStringList{"Beschreibung zu Pumora valve tec", "2", "0"}));
        w->Back();
        QCOMPARE(w->Config().Pump, std::uint8_t(2));
    }
    {
        auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(2)}}});
        QVERIFY(w);
        // Speed-regulated type, second pump. The step is not left before the button is pressed, so
        // Pump still has its starting value, and the recorded 0 shows that opening the details
        // does not store the choice.
        w->Moves(kToPump + " CheckPumpeCRPMPump N CheckPumpeCTec");
        QStringList shown;
        w->Step<TStepPumpeC>(18)->OnShowDetails = [&](TObject*, const QString& title, const QString& text) {
            shown << title << text << QString::number(w->Config().Pump);
        };
        QTest::mouseClick(w->Find<QAbstractButton>("BtPumpeCDetails"), Qt::LeftButton);
        QCOMPARE(shown, (QStringList{"Beschreibung zu Pumora vario tec",
                                     QString::fromUtf8("- 2-stufige Membranpumpe aus chemikalienbeständigem Material\r\n\r\n"
                                                       "- Saugleistung von 1,0 m³/h, für schnelle Evakuierung\r\n\r\n"
                                                       "- Maximaler Enddruck 12 mbar"),
                                     "0"}));
    }
}

void TestVacuumSteps::pumpFamiliesForOrvex_data()
{
    QTest::addColumn<QString>("typeBox");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("detailsTitle");
    // Captions and pictures are listed in the order of the boxes, control first and tec second.
    // The details title is that of the control pump, which is checked on arrival.
    QTest::newRow("valve-regulated") << "CheckPumpeCValvePump"
                                     << QStringList{"Pumora valve control - Hohe Saugleistung",
                                                    QString::fromUtf8("Pumora valve tec - Preisgünstige Variante")}
                                     << QList<int>{43, 44} << "- Ventilgeregelte Vakuumpumpe" << "Beschreibung zu Pumora valve control";
    QTest::newRow("speed-regulated") << "CheckPumpeCRPMPump" << QStringList{"Pumora vario control", "Pumora vario tec"}
                                     << QList<int>{45, 46} << "- Drehzahlgeregelte Vakuumpumpe" << "Beschreibung zu Pumora vario control";
}

// Step 18 offers the two pumps of the type chosen; unchecking the pump empties its details.
void TestVacuumSteps::pumpFamiliesForOrvex()
{
    QFETCH(QString, typeBox);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, pictures);
    QFETCH(QString, firstLine);
    QFETCH(QString, detailsTitle);

    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(2)}}});
    QVERIFY(w);
    // The valve type is already chosen on a first visit, and clicking it again keeps it: this box
    // does not uncheck as the pump boxes do.
    w->Moves(kToPump + " " + typeBox + " N");
    QCOMPARE(w->CurrentId(), TStepId(18));
    QVERIFY(w->Find<QPushButton>("BtCart")->isHidden() == false);
    QCOMPARE(w->Find<QAbstractButton>("CheckPumpeCControl")->text(), captions[0]);
    QCOMPARE(w->Find<QAbstractButton>("CheckPumpeCTec")->text(), captions[1]);
    QVERIFY(Checked(*w, "CheckPumpeCControl") && !Checked(*w, "CheckPumpeCTec"));
    QCOMPARE(w->PictureRequests.last(), pictures[0]);
    QCOMPARE(Memo(*w, "MemoPumpeCText").first(), firstLine);
    QCOMPARE(w->Step<TStepPumpeC>(18)->DetailsTitle, detailsTitle);
    QVERIFY(Shown(*w, "BtPumpeCDetails"));

    w->Click("CheckPumpeCTec");
    QVERIFY(!Checked(*w, "CheckPumpeCControl") && Checked(*w, "CheckPumpeCTec"));
    QCOMPARE(w->PictureRequests.last(), pictures[1]);

    // A click on the checked pump leaves none, and unlike step 15 this step hides the panel and
    // empties the text as well as hiding the button. The next click has to restore them for the
    // same pump.
    w->Click("CheckPumpeCTec");
    QVERIFY(!Shown(*w, "PnPumpeCPic") && !Shown(*w, "BtPumpeCDetails"));
    QVERIFY(Memo(*w, "MemoPumpeCText").isEmpty());
    w->Click("CheckPumpeCTec");
    QVERIFY(Shown(*w, "PnPumpeCPic") && Shown(*w, "BtPumpeCDetails"));
    QCOMPARE(Memo(*w, "MemoPumpeCText").first(), firstLine);
    QCOMPARE(w->PictureRequests.last(), pictures[1]);
}

// Step 17 keeps the type chosen last and describes it; the cart is hidden there.
void TestVacuumSteps::pumpTypeIsKept()
{
    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(2)}}});
    QVERIFY(w);
    w->Moves(kToPump);
    QCOMPARE(w->CurrentId(), TStepId(17));
    QVERIFY(w->Find<QPushButton>("BtCart")->isHidden());
    QCOMPARE(Memo(*w, "MemoPumpeCTypeText"),
             (QStringList{QString::fromUtf8("- Druckregelung erfolgt über das Öffnen und Schließen"), "  des Ventils"}));
    w->Click("CheckPumpeCRPMPump");
    QCOMPARE(Memo(*w, "MemoPumpeCTypeText").size(), 8);
    // Over 18 back to 17 and 14, then forward: the last arrival on 17 is a forward one, where the
    // yes/no questions would return to their first offer. The pump type must not.
    w->Next();
    w->Back();
    w->Back();
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(17));
    QVERIFY(Checked(*w, "CheckPumpeCRPMPump"));
    QCOMPARE(Memo(*w, "MemoPumpeCTypeText"),
             (QStringList{QString::fromUtf8("- Druckregelung erfolgt über die Drehzahl der Pumpe"), "",
                          QString::fromUtf8("- Um 30 % verkürzte Prozesszeiten"), "",
                          QString::fromUtf8("- Optimale Lösungsmittelrückgewinnung bis zu 100 %,"),
                          QString::fromUtf8("  keine Siedeverzüge"), "",
                          QString::fromUtf8("- Geräusch- und vibrationsarmer Lauf")}));
    QCOMPARE(w->Config().PumpType, std::uint8_t(1));
}

ROTA_TEST_MAIN(TestVacuumSteps)
#include "tst_vacuum_steps.moc"
