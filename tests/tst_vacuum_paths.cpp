// Every path through the vacuum branch, for each base model: the steps visited, the vacuum choices
// stored and the vacuum lines of the order list and of the vacuum summary at the end.
#include "UControls.h"
#include "UKolmaris.h"
#include "Wizard.h"

#include <QTest>

namespace {

// Order-list lines the vacuum branch decides.
const QStringList kVacuumLines = {"Vakuumpumpe Pumora valve control", "Vakuumpumpe Pumora valve tec",
                                  "Vakuumpumpe Pumora vario control", "Vakuumpumpe Pumora vario tec",
                                  "Vakuumventil", "Woulff'sche Flasche", "Kondensatkühler", "Switchbox",
                                  "Handvakuumregler"};

// Keeps the order of the order list and repeated lines, so a line ordered twice or in another
// place fails the comparison in path.
QStringList VacuumOrderLines(const TKolmaris& config)
{
    QStringList lines;
    for (const TOrderItem& item : config.BuildOrderList())
        if (kVacuumLines.contains(item.Description))
            lines << item.Description;
    return lines;
}

// The casts print the flags as 0 or 1. One string for the six stored choices lets a row state them
// together, and a failed comparison shows the whole state.
QString Fields(const TKolmaris& c)
{
    return QString("Pump %1 Valve %2 Woulff %3 Cooler %4 Switchbox %5 Regulator %6")
        .arg(c.Pump)
        .arg(int(c.VacuumValve))
        .arg(int(c.WoulffBottle))
        .arg(int(c.CondensateCooler))
        .arg(int(c.Switchbox))
        .arg(int(c.HandRegulator));
}

// isHidden asks whether the label itself was hidden, not whether it is on screen, so the result
// does not depend on the wizard being shown. The labels LblZusText1 to LblZusText5 must exist.
QStringList ShownLines(const TWizard& w)
{
    QStringList lines;
    for (int n = 1; n <= 5; ++n)
        if (auto* label = w.Find<QLabel>(QString("LblZusText%1").arg(n)); !label->isHidden())
            lines << label->text();
    return lines;
}

} // namespace

class TestVacuumPaths : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void path_data();
    void path();
};

void TestVacuumPaths::path_data()
{
    QTest::addColumn<int>("model");
    // Moves from step 11: "N" Next, "B" Back, anything else a box of the current step to click.
    QTest::addColumn<QString>("moves");
    // The step reached by each N or B; clicks add nothing. For example, "N RadioVakuumNein N" goes
    // to 13, answers there and goes on to 12, giving {13, 12}.
    QTest::addColumn<QList<int>>("visited");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("lines");

    const QString none = "Pump 0 Valve 0 Woulff 0 Cooler 0 Switchbox 0 Regulator 0";
    // Kasto and Lumbra share these paths row for row; the prefix in m keeps the row names apart.
    for (int model : {0, 1}) {
        const QByteArray m = model == 0 ? "Kasto: " : "Lumbra: ";
        QTest::newRow(m + "no vacuum") << model << "N RadioVakuumNein N" << QList<int>{13, 12} << none << QStringList();
        QTest::newRow(m + "source, no control")
            << model << "N N N RadioVakuumKontrolleNein N" << QList<int>{13, 14, 21, 12} << none << QStringList();
        // Step 22 offers the valve with bottle. This is stored as the one flag Woulff, yet it
        // orders two lines, the valve and the bottle; Valve stays 0 because it stands for the
        // valve alone.
        QTest::newRow(m + "source, control, as offered")
            << model << "N N N N N" << QList<int>{13, 14, 21, 22, 12}
            << "Pump 0 Valve 0 Woulff 1 Cooler 0 Switchbox 0 Regulator 0"
            << QStringList{"Vakuumventil", "Woulff'sche Flasche"};
        QTest::newRow(m + "source, control, valve, regulator, switchbox")
            << model
            << "N N N N CheckVakuumKontrolleZub1Ventil CheckVakuumKontrolleZub1HandRegler CheckVakuumKontrolleZub1Switchbox N"
            << QList<int>{13, 14, 21, 22, 12} << "Pump 0 Valve 1 Woulff 0 Cooler 0 Switchbox 1 Regulator 1"
            << QStringList{"Vakuumventil", "Switchbox", "Handvakuumregler"};
        QTest::newRow(m + "pump as offered")
            << model << "N N RadioVakuumQuelleNein N N N N" << QList<int>{13, 14, 15, 16, 19, 12}
            << "Pump 1 Valve 0 Woulff 1 Cooler 1 Switchbox 0 Regulator 0"
            << QStringList{"Vakuumpumpe Pumora valve control", "Vakuumventil", "Woulff'sche Flasche", "Kondensatkühler"};
        // A click unchecks a box that was offered as checked: the one on Woulff removes valve and
        // bottle, the one on Kuehler the cooler. The tec box replaces the first pump, which leaves
        // pump 2, switchbox and regulator.
        QTest::newRow(m + "valve tec, no valve, regulator, switchbox, no cooler")
            << model
            << "N N RadioVakuumQuelleNein N CheckPumpeEDValveTec N CheckPumpeEDValveZubWoulff "
               "CheckPumpeEDValveZubHandRegler CheckPumpeEDValveZubSwitchbox N CheckPumpeCVarioKuehler N"
            << QList<int>{13, 14, 15, 16, 19, 12} << "Pump 2 Valve 0 Woulff 0 Cooler 0 Switchbox 1 Regulator 1"
            << QStringList{"Vakuumpumpe Pumora valve tec", "Switchbox", "Handvakuumregler"};
        // The first pump is checked on arrival, so one click leaves no pump, and the accessory
        // steps 16 and 19 are skipped.
        QTest::newRow(m + "no pump") << model << "N N RadioVakuumQuelleNein N CheckPumpeEDValve N"
                                     << QList<int>{13, 14, 15, 12} << none << QStringList();
        // The pump path has been walked to its end at step 12. Five Back moves return through 19,
        // 16, 15 and 14 to 13, and the "Nein" given there must clear what the abandoned path
        // stored.
        QTest::newRow(m + "pump and switchbox, then back to the first question and no vacuum")
            << model << "N N RadioVakuumQuelleNein N N CheckPumpeEDValveZubSwitchbox N N B B B B B RadioVakuumNein N"
            << QList<int>{13, 14, 15, 16, 19, 12, 19, 16, 15, 14, 13, 12} << none << QStringList();
        QTest::newRow(m + "pump, back to the source question, an existing source without control")
            << model << "N N RadioVakuumQuelleNein N N B B RadioVakuumQuelleJa N RadioVakuumKontrolleNein N"
            << QList<int>{13, 14, 15, 16, 15, 14, 21, 12} << none << QStringList();
        QTest::newRow(m + "switchbox with control, back, no control")
            << model << "N N N N CheckVakuumKontrolleZub1Switchbox N B B RadioVakuumKontrolleNein N"
            << QList<int>{13, 14, 21, 22, 12, 22, 21, 12} << none << QStringList();
        QTest::newRow(m + "pump, back from the cooler step to the pump step, no pump")
            << model << "N N RadioVakuumQuelleNein N N CheckPumpeEDValveZubSwitchbox N B B CheckPumpeEDValve N"
            << QList<int>{13, 14, 15, 16, 19, 16, 15, 12} << none << QStringList();
    }

    // Orvex takes other steps: a source leads straight from 14 to 23 without the control question
    // of step 21, and a pump path starts with the pump type on 17 before the pump on 18.
    const QByteArray m = "Orvex: ";
    QTest::newRow(m + "no vacuum") << 2 << "N RadioVakuumNein N" << QList<int>{13, 12} << none << QStringList();
    QTest::newRow(m + "source, as offered") << 2 << "N N N N" << QList<int>{13, 14, 23, 12}
                                            << "Pump 0 Valve 0 Woulff 1 Cooler 0 Switchbox 0 Regulator 0"
                                            << QStringList{"Vakuumventil", "Woulff'sche Flasche"};
    QTest::newRow(m + "source, valve") << 2 << "N N N CheckVakuumKontrolleZub2Ventil N" << QList<int>{13, 14, 23, 12}
                                       << "Pump 0 Valve 1 Woulff 0 Cooler 0 Switchbox 0 Regulator 0"
                                       << QStringList{"Vakuumventil"};
    QTest::newRow(m + "source, no valve") << 2 << "N N N CheckVakuumKontrolleZub2Woulff N" << QList<int>{13, 14, 23, 12}
                                          << none << QStringList();
    QTest::newRow(m + "valve control as offered")
        << 2 << "N N RadioVakuumQuelleNein N N N N" << QList<int>{13, 14, 17, 18, 20, 12}
        << "Pump 1 Valve 0 Woulff 1 Cooler 1 Switchbox 0 Regulator 0"
        << QStringList{"Vakuumpumpe Pumora valve control", "Vakuumventil", "Woulff'sche Flasche", "Kondensatkühler"};
    QTest::newRow(m + "valve tec, valve, switchbox, no cooler")
        << 2
        << "N N RadioVakuumQuelleNein N N CheckPumpeCTec N CheckPumpeCValveVentil CheckPumpeCValveKuehler "
           "CheckPumpeCValveSwitchbox N"
        << QList<int>{13, 14, 17, 18, 20, 12} << "Pump 2 Valve 1 Woulff 0 Cooler 0 Switchbox 1 Regulator 0"
        << QStringList{"Vakuumpumpe Pumora valve tec", "Vakuumventil", "Switchbox"};
    // The pump number combines type and variant: 1 and 2 are valve control and valve tec, 3 and 4
    // vario control and vario tec. The vario pumps go from 18 to the cooler step 19 and so have no
    // valve choice to store.
    QTest::newRow(m + "vario control with cooler")
        << 2 << "N N RadioVakuumQuelleNein N CheckPumpeCRPMPump N N N" << QList<int>{13, 14, 17, 18, 19, 12}
        << "Pump 3 Valve 0 Woulff 0 Cooler 1 Switchbox 0 Regulator 0"
        << QStringList{"Vakuumpumpe Pumora vario control", "Kondensatkühler"};
    QTest::newRow(m + "vario tec without cooler")
        << 2 << "N N RadioVakuumQuelleNein N CheckPumpeCRPMPump N CheckPumpeCTec N CheckPumpeCVarioKuehler N"
        << QList<int>{13, 14, 17, 18, 19, 12} << "Pump 4 Valve 0 Woulff 0 Cooler 0 Switchbox 0 Regulator 0"
        << QStringList{"Vakuumpumpe Pumora vario tec"};
    QTest::newRow(m + "no pump") << 2 << "N N RadioVakuumQuelleNein N N CheckPumpeCControl N"
                                 << QList<int>{13, 14, 17, 18, 12} << none << QStringList();
    // Changing the type after step 20 must drop the accessories of the valve pump: the switchbox
    // and the offered bottle are gone, and the vario path stores its own pump and cooler.
    QTest::newRow(m + "switchbox, then back to the pump type and the other type")
        << 2 << "N N RadioVakuumQuelleNein N N N CheckPumpeCValveSwitchbox N B B B CheckPumpeCRPMPump N N N"
        << QList<int>{13, 14, 17, 18, 20, 12, 20, 18, 17, 18, 19, 12}
        << "Pump 3 Valve 0 Woulff 0 Cooler 1 Switchbox 0 Regulator 0"
        << QStringList{"Vakuumpumpe Pumora vario control", "Kondensatkühler"};
    QTest::newRow(m + "pump, then back to the first question and no vacuum")
        << 2 << "N N RadioVakuumQuelleNein N N N N B B B B B RadioVakuumNein N"
        << QList<int>{13, 14, 17, 18, 20, 12, 20, 18, 17, 14, 13, 12} << none << QStringList();
}

void TestVacuumPaths::path()
{
    QFETCH(int, model);
    QFETCH(QString, moves);
    QFETCH(QList<int>, visited);
    QFETCH(QString, fields);
    QFETCH(QStringList, lines);

    // The base model decides which steps the branch visits, so it is set through the GlasSchliff
    // entry before the moves run.
    const auto started = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, SetBase(model)}}});
    QVERIFY(started);
    TWizard& w = *started;
    // This has to come first: the moves bring the wizard to the summary, and the checks below read
    // the configuration and labels they leave behind.
    QCOMPARE(w.Moves(moves), visited);
    QCOMPARE(Fields(w.Config()), fields);
    QCOMPARE(VacuumOrderLines(w.Config()), lines);

    // The vacuum summary lists the vacuum lines of the order list but switchbox and regulator,
    // and offers its vacuum view exactly when there is a pump or a valve.
    auto* vacuumView = w.Find<TCoolRadioButton>("RadioZusVakuum");
    // A cooler, switchbox or regulator alone does not count. The bottle does, since it brings a
    // valve with it.
    QCOMPARE(!vacuumView->isHidden(), w.Config().Pump != 0 || w.Config().VacuumValve || w.Config().WoulffBottle);
    if (!vacuumView->isHidden()) {
        w.Click(vacuumView);
        // Removing the two entries keeps the order of the others, so the comparison covers the
        // order of the labels as well as their texts.
        QStringList expected = lines;
        expected.removeAll("Switchbox");
        expected.removeAll("Handvakuumregler");
        QCOMPARE(ShownLines(w), expected);
    }
    QVERIFY(w.Messages.Texts().filter("Unbekannt").isEmpty());
}

ROTA_TEST_MAIN(TestVacuumPaths)
#include "tst_vacuum_paths.moc"
