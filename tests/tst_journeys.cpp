// Whole journeys through the installed program, from the welcome screen to the inquiry, ending
// with the order table on the clipboard compared with what each journey must have ordered.
#include "Journey.h"
#include "UFormWarenkorb.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTreeWidget>
#include <QTest>

namespace {

// The beginning of a journey: the base unit and its glass, answered and chosen as the user does.
const QString kLumbraQ2 = R"(
    until 4
    click RadioBasisFragen1Ja
    click RadioBasisFragen2Nein     # Lumbra recommended
    expect 5
    next
    expect 6
    next                            # motor lift
    click RadioGlasFragen1Nein
    click RadioGlasFragen2Nein      # Q2
    expect 8
)";

} // namespace

// Drives the wizard from start to clipboard on a freshly installed copy of the program. Qt Test
// calls initTestCase() once, which installs into the folder held by Installed, then journey() once
// for each row of journey_data(). A row brings a command script, the messages expected and the
// clipboard lines expected. Each run builds its own wizard, so choices do not pass from row to
// row, whereas the folder and the clipboard outlast a row.
class TestJourneys : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, failed ones included, when the wizard, a local of
    // journey(), is already gone.
    void cleanup() { VerifyNoWindowsLeft(); }
    void initTestCase();
    void journey_data();
    void journey();

private:
    // Deleted together with this object. A local in initTestCase() would take the installation
    // away before the first journey starts.
    QTemporaryDir Installed;
};

void TestJourneys::initTestCase()
{
    // The folder as `cmake --install` makes it, as a user gets it.
    QProcess install;
    // Installing does not build anything, so the build directory must already be complete.
    install.start(ROTA_CMAKE, {"--install", ROTA_BINARY_DIR, "--prefix", Installed.path()});
    // start() returns at once, and the exit code means something only after the process has ended.
    // Running over the two minutes, or failing to start, gives false.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    // An exit code of 0 says that the install rules ran, not that they cover these files.
    QVERIFY(QFile::exists(Installed.filePath("rotationsverdampfer")));
    QVERIFY(QFile::exists(Installed.filePath("gfx/Hintergrund.bmp")));
}

// The expected lines follow the fixed sequence of the order list, not that of the clicks. Digits
// of the base number show which choices got through: 481-10 is Kasto, 481-20 and 481-21 Lumbra
// with hand and motor lift, 481-30 and 481-31 Orvex likewise. Then come one digit for the glass
// set and one for coating and joint, as 7 and 1 in 481-10710-00.
void TestJourneys::journey_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QStringList>("messages");
    // The joint is information without an article: its line has a blank for the quantity and
    // nothing after the last tab.
    QTest::addColumn<QStringList>("order"); // the clipboard, one line per item: quantity, description, number

    // Kasto skips the lift page, and declining vacuum leads to page 12 without pump or valve. Hood
    // and hose set are ordered though no command clicks them.
    QTest::newRow("Kasto, dry ice, defaults, no vacuum")
        << R"(
            until 4
            click RadioBasisFragen1Nein     # Kasto recommended, straight to the model
            expect 5
            next
            expect 7                        # no lift for Kasto
            click RadioGlasFragen1Ja        # dry ice: Q7
            expect 8
            until 31                        # coated: the hood comes preselected
            next
            next
            expect 11
            cart base
            next
            click RadioVakuumNein
            next
            expect 12
            next
            next
            expect 30
            next
            expect 32
            next
            expect 33
            click BtAngebotZwischenablage
        )" << QStringList{"Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Kasto mit Glassatz Q7B\t481-10710-00", " \tStandardschliff NS 29/32\t",
                       "1\tSchutzhaube\t486-10200-00", "1\tSchlauchset\t486-20100-00"};

    // Two left clicks on the 500 ml label make a quantity of 2. Uncoated glass with NS 24/29 gives
    // the digit 4, hence 481-21840-00. The switchbox is ticked early, yet stands last in the list.
    // No company is entered, so a complaint precedes the clipboard message.
    QTest::newRow("Lumbra motor lift, Q8 uncoated, shield, NS 24/29, valve pump with accessories")
        << R"(
            until 4
            click RadioBasisFragen1Ja
            click RadioBasisFragen2Nein
            next                            # Lumbra, motor lift
            next
            click RadioGlasFragen1Nein
            click RadioGlasFragen2Ja
            click RadioGlasFragen3Ja        # reflux: Q8
            next
            click RadioGlasBeschUn
            next
            expect 31
            click CheckZubehoer1Schild
            next
            click RadioGlasSchliff2429
            next
            next
            next                            # vacuum: yes
            click RadioVakuumQuelleNein
            next
            expect 15                       # valve control preselected
            cart pump
            next
            expect 16                       # valve with Woulff bottle preselected
            click CheckPumpeEDValveZubSwitchbox
            next
            expect 19                       # condensate cooler preselected
            next
            expect 12
            next
            click CheckGlasAuswahlVK
            click CheckGlasAuswahlAK
            next
            left LblNumVKNum500
            left LblNumVKNum500
            next
            expect 29
            left LblNumAKNum250
            next
            click CheckUmlaufkuehler
            next
            click CheckZubehoer2Heizbad
            click CheckZubehoer2Bremse
            click CheckZubehoer2Fuehler
            next
            cart inquiry
            click BtAngebotZwischenablage
        )" << QStringList{"Bitte geben Sie einen Firmennamen an.", "Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Lumbra mit Glassatz Q8\t481-21840-00", " \tSonderschliff NS 24/29\t",
                       "1\tVakuumpumpe Pumora valve control\t483-11010-00", "1\tVakuumventil\t483-20100-00",
                       "1\tWoulff'sche Flasche\t483-20200-00", "1\tKondensatkühler\t483-30110-00",
                       "1\tUmlaufkühler Frigon\t484-10100-00", "2\tVerdampfungskolben 500ml\t485-11004-24",
                       "1\tAuffangkolben 250ml\t485-15002-00", "1\tSchutzschild\t486-10100-00",
                       "1\tSchlauchset\t486-20100-00", "1\tHeizbadflüssigkeit\t486-20200-00",
                       "1\tSchaumbremse inkl. Kolbenklemme\t486-20311-00", "1\tSiedetemperaturfühler\t486-20400-00",
                       "1\tSwitchbox\t483-40100-00"};

    // The hose set starts selected, so three clicks switch it off, on and off again: it is missing
    // from the order, and the warning is expected once although it was deselected twice. NS 24/40
    // shares the digit of the standard joint, 1 with coating, so the information line alone tells
    // them apart.
    QTest::newRow("Orvex hand lift, Q8 with the automatic sensor, vario tec with cooler, spiders, Frigon mini")
        << R"(
            until 4
            click RadioBasisFragen1Ja
            click RadioBasisFragen2Ja       # Orvex recommended
            next
            click RadioLiftHand
            next
            click RadioGlasFragen1Ja
            click RadioGlasFragen2Ja        # programmes and reflux: Q8
            next
            next                            # coated
            next                            # hood preselected
            click RadioGlasSchliff2440
            next
            expect 11
            next
            next
            click RadioVakuumQuelleNein
            next
            expect 17
            click CheckPumpeCRPMPump
            next
            expect 18
            click CheckPumpeCTec
            next
            expect 19
            next
            next
            click CheckGlasAuswahlDS
            next
            expect 28
            left LblNumDSNum12DH
            next
            expect 30
            click CheckUmlaufkuehlerMini
            next
            click CheckZubehoer2Schlauch    # deselecting the hose set warns
            click CheckZubehoer2Schlauch
            click CheckZubehoer2Schlauch    # once per visit
            next
            click BtAngebotZwischenablage
        )" << QStringList{"Achtung: durch Abwählen dieser Komponente kann die Funktion des System´s nicht mehr garantiert werden!",
                          "Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Orvex mit Glassatz Q8B\t481-30810-00", " \tSonderschliff NS 24/40\t",
                       "1\tSmartBoil-Fühler\t482-10040-00", "1\tVakuumpumpe Pumora vario tec\t483-12020-00",
                       "1\tKondensatkühler\t483-30220-00", "1\tUmlaufkühler Frigon mini\t484-10200-00",
                       "1\tSpinne mit 12 Destillationshülsen 20ml\t48-514-000-03", "1\tSchutzhaube\t486-10200-00"};

    // Three left clicks and one right click leave 3 - 1 = 2 powder flasks. Orvex goes on to page
    // 23, whereas Lumbra in the next row is first asked about controlled vacuum on 21.
    QTest::newRow("Orvex motor lift, Q2, existing source: valve alone; powder flasks and cylinders")
        << R"(
            until 4
            click RadioBasisFragen1Ja
            click RadioBasisFragen2Ja
            next
            next                            # motor lift
            click RadioGlasFragen1Nein
            click RadioGlasFragen2Nein
            click RadioGlasFragen3Nein      # Q2
            until 13
            next
            next                            # a source is there: straight to its accessories
            expect 23
            click CheckVakuumKontrolleZub2Ventil
            next
            expect 12
            next
            click CheckGlasAuswahlPK
            click CheckGlasAuswahlVZ
            next
            expect 26
            left LblNumPKNum2000
            left LblNumPKNum2000
            left LblNumPKNum2000
            right LblNumPKNum2000
            next
            expect 27
            left LblNumVZNum1500
            next
            until 33
            click BtAngebotZwischenablage
        )" << QStringList{"Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Orvex mit Glassatz Q2B\t481-31210-00", " \tStandardschliff NS 29/32\t",
                       "1\tVakuumventil\t483-20100-00", "2\tPulverkolben 2000ml\t485-12003-32",
                       "1\tVerdampfungszylinder 1500ml\t485-13002-32", "1\tSchutzhaube\t486-10200-00",
                       "1\tSchlauchset\t486-20100-00"};

    // The shared beginning takes the motor lift, 481-21, and going back must replace it by the
    // hand lift, 481-20. Valve and Woulff bottle are ordered without a click, so ticking regulator
    // and switchbox must leave that preselection alone. The line break ending the first script
    // part keeps the commands of both parts apart.
    QTest::newRow("Lumbra hand lift, existing source, controlled vacuum with regulator and switchbox")
        << kLumbraQ2 + R"(
            back
            back
            back                            # from the glass set to the lift
            expect 6
            click RadioLiftHand
            next
            click RadioGlasFragen1Nein
            click RadioGlasFragen2Nein
            until 13
            next
            next
            expect 21
            next
            expect 22
            click CheckVakuumKontrolleZub1HandRegler
            click CheckVakuumKontrolleZub1Switchbox
            next
            until 33
            click BtAngebotZwischenablage
        )" << QStringList{"Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Lumbra mit Glassatz Q2B\t481-20210-00", " \tStandardschliff NS 29/32\t",
                       "1\tVakuumventil\t483-20100-00", "1\tWoulff'sche Flasche\t483-20200-00",
                       "1\tSchutzhaube\t486-10200-00", "1\tSchlauchset\t486-20100-00", "1\tSwitchbox\t483-40100-00",
                       "1\tHandvakuumregler\t483-40200-00"};

    // Changing the pump type must drop what was chosen for the valve family: vario control is
    // expected and not tec, with its own cooler 483-30210-00 and no switchbox left over.
    QTest::newRow("Orvex valve tec with cooler and switchbox, then back to the pump type: the other family")
        << R"(
            until 4
            click RadioBasisFragen1Ja
            click RadioBasisFragen2Ja
            next
            next
            click RadioGlasFragen1Ja
            click RadioGlasFragen2Nein
            click RadioGlasFragen3Nein      # Q4
            until 14
            click RadioVakuumQuelleNein
            next
            expect 17
            next
            expect 18
            click CheckPumpeCTec            # valve tec
            next
            expect 20
            click CheckPumpeCValveSwitchbox
            back
            back
            expect 17
            click CheckPumpeCRPMPump        # speed-regulated instead
            next
            next                            # vario control preselected
            expect 19
            next
            until 33
            click BtAngebotZwischenablage
        )" << QStringList{"Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Orvex mit Glassatz Q4B\t481-31410-00", " \tStandardschliff NS 29/32\t",
                       "1\tSmartBoil-Fühler\t482-10040-00", "1\tVakuumpumpe Pumora vario control\t483-12010-00",
                       "1\tKondensatkühler\t483-30210-00", "1\tSchutzhaube\t486-10200-00",
                       "1\tSchlauchset\t486-20100-00"};

    // Pump, powder flask and chiller are chosen and withdrawn, and none may leave a trace. The
    // flask is the delicate one: the order list goes by the counts and not by the tick, so
    // unticking has to bring the count of 1 back to zero.
    QTest::newRow("a pump chosen, back to the vacuum question and no vacuum; quantities withdrawn")
        << kLumbraQ2 + R"(
            until 13
            next
            click RadioVakuumQuelleNein
            next
            expect 15
            next
            expect 16
            back
            back
            back
            expect 13
            click RadioVakuumNein
            next
            expect 12
            next
            click CheckGlasAuswahlPK
            next
            left LblNumPKNum500
            back
            expect 24
            click CheckGlasAuswahlPK        # no powder flasks after all
            next
            expect 30
            click CheckUmlaufkuehler
            click CheckUmlaufkuehler        # and no chiller
            until 33
            click BtAngebotZwischenablage
        )" << QStringList{"Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Lumbra mit Glassatz Q2B\t481-21210-00", " \tStandardschliff NS 29/32\t",
                       "1\tSchutzhaube\t486-10200-00", "1\tSchlauchset\t486-20100-00"};

    // A click on a model or glass set overrides the recommendation: Q7 instead of Q4 puts the 7
    // into 481-21710-00. Without controlled vacuum the existing source adds neither valve nor
    // bottle.
    QTest::newRow("Lumbra without controlled vacuum; the model chosen against the recommendation")
        << R"(
            until 4
            click RadioBasisFragen1Nein     # Kasto recommended
            click RadioBasisLumbra          # Lumbra chosen
            next
            expect 6
            next
            click RadioGlasFragen1Nein
            click RadioGlasFragen2Ja
            click RadioGlasFragen3Nein      # Q4
            expect 8
            click RadioGlasQ7               # Q7 chosen instead
            next
            next
            click CheckZubehoer1Haube       # no hood
            next
            next
            expect 11
            next
            next
            next
            expect 21
            click RadioVakuumKontrolleNein
            next
            expect 12
            until 33
            click BtAngebotZwischenablage
        )" << QStringList{"Die Liste wurde in die Zwischenablage kopiert."}
        << QStringList{"1\tSolvix Lumbra mit Glassatz Q7B\t481-21710-00", " \tStandardschliff NS 29/32\t",
                       "1\tSchlauchset\t486-20100-00"};
}

void TestJourneys::journey()
{
    QFETCH(QString, commands);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, order);

    TWizard wizard("", Installed.path());
    QVERIFY(wizard.Started());
    TJourney journey(wizard);
    int carts = 0;
    // QVERIFY and QCOMPARE return from this lambda, not from journey(). A failure in here is
    // recorded, and since ++carts is then not reached, the comparison of carts below stops the
    // test as well.
    journey.OnModal = [&](const QString&, QWidget* window) {
        // The cart lists exactly the order list of what is on screen at that moment.
        auto* cart = qobject_cast<TFormWarenkorb*>(window);
        QVERIFY(cart);
        const TOrderList list = wizard.Config().BuildOrderList();
        // Comparing the sizes first keeps the loop from asking for a row the tree lacks, for which
        // topLevelItem() returns null.
        QCOMPARE(Named<QTreeWidget>(*cart, "LvListe")->topLevelItemCount(), list.size());
        for (int i = 0; i < list.size(); ++i) {
            QCOMPARE(Named<QTreeWidget>(*cart, "LvListe")->topLevelItem(i)->text(1), list[i].Description);
            QCOMPARE(Named<QTreeWidget>(*cart, "LvListe")->topLevelItem(i)->text(2), list[i].ArticleNumber);
        }
        ++carts;
    };
    // The clipboard outlives a row; uncleared, it would let a script that copied nothing be judged
    // by the text of the row before.
    QGuiApplication::clipboard()->clear();
    // The script is split as it stands, so blank lines, indentation and the remarks after # reach
    // Run(). An empty result means success.
    const QString error = journey.Run(commands.split('\n'));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Counts the letters "cart" followed by a blank, remarks included, so a remark must not
    // contain them. The first row gives 1, the second 2, the others 0.
    QCOMPARE(carts, commands.count("cart "));
    QCOMPARE(wizard.CurrentId(), 33);
    // The whole list is compared in order, so an unexpected message fails the row just like a
    // missing one.
    QCOMPARE(wizard.Messages.Texts(), messages);
    // The final line break would yield an empty last part, which is skipped here and checked for
    // separately below. The joint line survives because it holds a blank and tabs.
    QCOMPARE(QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts), order);
    QVERIFY(QGuiApplication::clipboard()->text().endsWith("\r\n"));
}

// Widgets and the clipboard need a GUI application. The .moc file follows the class because its
// code needs the definition.
ROTA_TEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
