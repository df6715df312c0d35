// The configuration record and the order list derived from it.
#include "TestSupport.h"
#include "UKolmaris.h"

#include <QTest>

#include <functional>

namespace {

using Setup = std::function<void(TKolmaris&)>;

// An expected order line; the article number is named by its catalogue entry, or given literally.
struct Line {
    // Zero marks an information line, which has a text but no article.
    int Quantity;
    QString Description;
    // Looked up in orderList() and not when the rows are built, because the catalogue is opened
    // there. Empty means that Literal counts.
    QString Entry;
    QString Literal;
};
using Lines = QList<Line>;

Line Item(int quantity, const QString& description, const QString& entry)
{
    return {quantity, description, entry, {}};
}
Line Info(const QString& description)
{
    return {0, description, {}, {}};
}
Line Base(const QString& description, const QString& number)
{
    return {1, description, {}, number};
}

const QString kDefaultBase = QStringLiteral("Solvix Lumbra mit Glassatz Q2B");
const QString kJoint0 = QStringLiteral("Standardschliff NS 29/32");

} // namespace

// Needed so that QVariant can carry these types through addColumn() and QFETCH. The macro
// specialises a template of Qt's, so it stands outside the namespace and before the first use.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Lines)

class TestKolmaris : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void defaults();
    void pictureNames_data();
    void pictureNames();
    void orderList_data();
    void orderList();
    void orderListFollowsLanguage();
};

// The other tests build on these values: a setup names just what differs from them, so a changed
// default alters expected lists below as well.
void TestKolmaris::defaults()
{
    const TKolmaris c;
    QCOMPARE(c.BaseModel, 1);
    QCOMPARE(c.Lift, 0);
    QCOMPARE(c.GlassSet, 0);
    QVERIFY(c.Coated);
    QCOMPARE(c.Joint, 0);
    QVERIFY(!c.ExtraVK && !c.ExtraPK && !c.ExtraVZ && !c.ExtraDS && !c.ExtraAK);
    for (int n : c.CountVK) QCOMPARE(n, 0);
    for (int n : c.CountPK) QCOMPARE(n, 0);
    for (int n : c.CountVZ) QCOMPARE(n, 0);
    for (int n : c.CountDS) QCOMPARE(n, 0);
    for (int n : c.CountAK) QCOMPARE(n, 0);
    QCOMPARE(c.Chiller, 0);
    QVERIFY(!c.Shield && !c.Hood && !c.HoseSet && !c.BathFluid && !c.FoamBrake && !c.BoilingSensor);
    // All three start true, so with no pump a setup that ticks the valve alone already gets a
    // valve line.
    QVERIFY(c.ConfigureVacuum && c.VacuumSourcePresent && c.ControlledVacuum);
    QCOMPARE(c.Pump, 0);
    QCOMPARE(c.PumpType, 0);
    QVERIFY(!c.VacuumValve && !c.WoulffBottle && !c.CondensateCooler && !c.AutoSensor);
    QVERIFY(!c.Switchbox && !c.HandRegulator && !c.ContactComplete);
    for (const QString* s : {&c.Company, &c.Department, &c.FirstName, &c.LastName, &c.Street, &c.PostCode,
                             &c.City, &c.Country, &c.Phone, &c.Fax, &c.Email})
        QVERIFY(s->isEmpty());
    QVERIFY(c.Remarks.isEmpty());
}

void TestKolmaris::pictureNames_data()
{
    QTest::addColumn<int>("baseModel");
    QTest::addColumn<int>("lift");
    QTest::addColumn<int>("pump");
    QTest::addColumn<bool>("cooler");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("pumpPicture");

    QTest::newRow("kasto") << 0 << 0 << 0 << false << "kasto_hl.bmp" << "vakuumempty.bmp";
    // Kasto has the same picture with either lift, and a cooler without a pump changes nothing.
    QTest::newRow("kasto with motor lift set") << 0 << 1 << 0 << true << "kasto_hl.bmp" << "vakuumempty.bmp";
    QTest::newRow("lumbra hand") << 1 << 0 << 1 << false << "lumbra_hl.bmp" << "pumora-valve-control.bmp";
    // With a cooler, "control" shrinks to "contr" while "tec" stays whole, so the name cannot be
    // made by adding an ending to the plain one.
    QTest::newRow("lumbra motor") << 1 << 1 << 1 << true << "lumbra_ml.bmp" << "pumora-valve-contr-mit-kuehler.bmp";
    QTest::newRow("orvex hand") << 2 << 0 << 2 << false << "orvex_hl.bmp" << "pumora-valve-tec.bmp";
    QTest::newRow("orvex motor") << 2 << 1 << 2 << true << "orvex_ml.bmp" << "pumora-valve-tec-mit-kuehler.bmp";
    QTest::newRow("vario control") << 2 << 1 << 3 << false << "orvex_ml.bmp" << "pumora-vario-control.bmp";
    QTest::newRow("vario control cooler") << 2 << 1 << 3 << true << "orvex_ml.bmp" << "pumora-vario-contr-mit-kuehler.bmp";
    QTest::newRow("vario tec") << 2 << 0 << 4 << false << "orvex_hl.bmp" << "pumora-vario-tec.bmp";
    QTest::newRow("vario tec cooler") << 2 << 0 << 4 << true << "orvex_hl.bmp" << "pumora-vario-tec-mit-kuehler.bmp";
    // Values outside the known range still give a name: the model leaves a bare ending without a
    // lift mark, and the pump counts as none.
    QTest::newRow("unknown model and pump") << 7 << 1 << 9 << true << ".bmp" << "vakuumempty.bmp";
}

void TestKolmaris::pictureNames()
{
    QFETCH(int, baseModel);
    QFETCH(int, lift);
    QFETCH(int, pump);
    QFETCH(bool, cooler);
    TKolmaris c;
    c.BaseModel = static_cast<std::uint8_t>(baseModel);
    c.Lift = static_cast<std::uint8_t>(lift);
    c.Pump = static_cast<std::uint8_t>(pump);
    c.CondensateCooler = cooler;
    QTEST(c.BasePictureName(), "base");
    QTEST(c.PumpPictureName(), "pumpPicture");

    // The model pictures do not look at the record.
    const QStringList models = {".bmp", ".bmp", "kasto_hl.bmp", "lumbra_ml.bmp", "orvex_ml.bmp", ".bmp", ".bmp"};
    // The numbering here is two higher than in BaseModel: 2 is Kasto, 3 Lumbra, 4 Orvex, the
    // latter two shown with motor lift. The numbers 0, 1, 5 and 6 lie on either side and give a
    // bare ending.
    for (int n = 0; n < models.size(); ++n)
        QCOMPARE(TKolmaris::ModelPictureName(static_cast<std::uint8_t>(n)), models[n]);
}

void TestKolmaris::orderList_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Lines>("expected");

    // Traced: 481-20 for Lumbra with hand lift, 2 for Q2, 1 for coated with the standard joint,
    // then 0-00.
    QTest::newRow("defaults") << Setup([](TKolmaris&) {})
                              << Lines{Base(kDefaultBase, "481-20210-00"), Info(kJoint0)};

    // The base number: prefix, glass-set digit, coating/joint digit, ending.
    QTest::newRow("kasto ignores the lift") << Setup([](TKolmaris& c) { c.BaseModel = 0; c.Lift = 1; c.GlassSet = 2; })
        << Lines{Base("Solvix Kasto mit Glassatz Q7B", "481-10710-00"), Info(kJoint0)};
    QTest::newRow("lumbra motor, Q4 uncoated, NS 24/29")
        << Setup([](TKolmaris& c) { c.Lift = 1; c.GlassSet = 1; c.Coated = false; c.Joint = 1; })
        << Lines{Base("Solvix Lumbra mit Glassatz Q4", "481-21440-00"), Info("Sonderschliff NS 24/29")};
    QTest::newRow("orvex hand, Q7 coated, NS 24/29")
        << Setup([](TKolmaris& c) { c.BaseModel = 2; c.GlassSet = 2; c.Joint = 1; })
        << Lines{Base("Solvix Orvex mit Glassatz Q7B", "481-30730-00"), Info("Sonderschliff NS 24/29")};
    // Joint 2 has no digit of its own: the 2 in 481-31820-00 is that of uncoated glass with the
    // standard joint.
    QTest::newRow("orvex motor, Q8 uncoated, NS 24/40 is the standard variant")
        << Setup([](TKolmaris& c) { c.BaseModel = 2; c.Lift = 1; c.GlassSet = 3; c.Coated = false; c.Joint = 2; })
        << Lines{Base("Solvix Orvex mit Glassatz Q8", "481-31820-00"), Info("Sonderschliff NS 24/40")};
    QTest::newRow("unknown joint has no information line") << Setup([](TKolmaris& c) { c.Joint = 3; })
        << Lines{Base(kDefaultBase, "481-20210-00")};

    QTest::newRow("automatic sensor") << Setup([](TKolmaris& c) { c.AutoSensor = true; })
        << Lines{Base(kDefaultBase, "481-20210-00"), Info(kJoint0), Item(1, "SmartBoil-Fühler", "SmartBoil")};

    // Vacuum: pumps, valve items, and the cooler of the configured pump.
    const auto vacuum = [](const char* name, Setup setup, Lines tail) {
        // The setup runs on a scratch record here just to learn the model for the two leading
        // lines, and again in orderList(). It must therefore depend on nothing but the record
        // passed in, and must leave lift, glass set, coating and joint at their defaults, or the
        // numbers below would not fit.
        TKolmaris c;
        setup(c);
        Lines lines{c.BaseModel == 2 ? Base("Solvix Orvex mit Glassatz Q2B", "481-30210-00")
                                     : Base(kDefaultBase, "481-20210-00"),
                    Info(kJoint0)};
        lines += tail;
        QTest::newRow(name) << setup << lines;
    };
    // The record still says that a source is present and controlled, so valve and bottle qualify
    // through the pump and through the source; each may appear just once.
    vacuum("valve control, valve and bottle listed once, cooler",
           [](TKolmaris& c) { c.Pump = 1; c.VacuumValve = true; c.WoulffBottle = true; c.CondensateCooler = true; },
           {Item(1, "Vakuumpumpe Pumora valve control", "Pump.ValveControl"),
            Item(1, "Vakuumventil", "VacuumValve"), Item(1, "Woulff'sche Flasche", "WoulffBottle"),
            Item(1, "Kondensatkühler", "Cooler.ValveControl")});
    vacuum("valve tec, valve, cooler of its own",
           [](TKolmaris& c) { c.Pump = 2; c.VacuumValve = true; c.CondensateCooler = true; },
           {Item(1, "Vakuumpumpe Pumora valve tec", "Pump.ValveTec"), Item(1, "Vakuumventil", "VacuumValve"),
            Item(1, "Kondensatkühler", "Cooler.ValveTec")});
    // The record is a Lumbra, so the cooler is left out; the Orvex row below gets it. The valve is
    // ignored too, although the source flags are still true.
    vacuum("vario control with cooler but not orvex",
           [](TKolmaris& c) { c.Pump = 3; c.CondensateCooler = true; c.VacuumValve = true; },
           {Item(1, "Vakuumpumpe Pumora vario control", "Pump.VarioControl")});
    vacuum("vario control orvex cooler",
           [](TKolmaris& c) { c.BaseModel = 2; c.Pump = 3; c.CondensateCooler = true; },
           {Item(1, "Vakuumpumpe Pumora vario control", "Pump.VarioControl"),
            Item(1, "Kondensatkühler", "Cooler.VarioControl")});
    vacuum("vario tec orvex cooler, no valve items",
           [](TKolmaris& c) { c.BaseModel = 2; c.Pump = 4; c.CondensateCooler = true; c.WoulffBottle = true; },
           {Item(1, "Vakuumpumpe Pumora vario tec", "Pump.VarioTec"), Item(1, "Kondensatkühler", "Cooler.VarioTec")});
    // Just the bottle is ticked, yet the valve is expected as well: without a pump the bottle
    // brings the valve along.
    vacuum("no pump, existing source with controlled vacuum",
           [](TKolmaris& c) { c.WoulffBottle = true; },
           {Item(1, "Vakuumventil", "VacuumValve"), Item(1, "Woulff'sche Flasche", "WoulffBottle")});
    // This row and the next each clear one of the two conditions for valve items without a pump;
    // either is enough to drop the valve.
    vacuum("no pump, no source", [](TKolmaris& c) { c.VacuumSourcePresent = false; c.VacuumValve = true; }, {});
    vacuum("no pump, uncontrolled", [](TKolmaris& c) { c.ControlledVacuum = false; c.VacuumValve = true; }, {});
    vacuum("unknown pump is no pump", [](TKolmaris& c) { c.Pump = 9; c.VacuumValve = true; },
           {Item(1, "Vakuumventil", "VacuumValve")});
    vacuum("frigon", [](TKolmaris& c) { c.Chiller = 1; }, {Item(1, "Umlaufkühler Frigon", "Chiller.Frigon")});
    vacuum("frigon mini", [](TKolmaris& c) { c.Chiller = 2; },
           {Item(1, "Umlaufkühler Frigon mini", "Chiller.FrigonMini")});

    // Additional glass: every size and both variants of every entry; the counts alone decide.
    const QStringList vk = {"50ml", "100ml", "250ml", "500ml", "1000ml", "2000ml", "3000ml"};
    const QStringList pk = {"500ml", "1000ml", "2000ml"};
    const QStringList vz = {"500ml", "1500ml"};
    const QStringList dsKeys = {"6Sleeves", "12Sleeves", "20Sleeves", "5Flasks50ml", "5Flasks100ml"};
    const QStringList dsTexts = {"Spinne mit 6 Destillationshülsen 20ml", "Spinne mit 12 Destillationshülsen 20ml",
                                 "Spinne mit 20 Destillationshülsen 20ml", "Spinne mit 5 Destillationskolben 50ml",
                                 "Spinne mit 5 Destillationskolben 100ml"};
    // Sizes stand in the sequence of the count arrays, so position matters: index 3 is 500 ml in
    // vk but 1000 ml here, where 50 ml is absent.
    const QStringList ak = {"100ml", "250ml", "500ml", "1000ml", "2000ml", "3000ml"};
    for (const int joint : {0, 1}) {
        for (const bool coated : {true, false}) {
            const QString variant = joint == 1 ? "NS2429" : "Standard";
            // The last variable digit is 1 coated and 2 uncoated for the standard joint, 3 and 4
            // for NS 24/29; uncoated with NS 24/29 thus gives 481-20240-00.
            Lines lines{Base(QString("Solvix Lumbra mit Glassatz Q2") + (coated ? "B" : ""),
                             "481-202" + QString::number(coated ? (joint ? 3 : 1) : (joint ? 4 : 2)) + "0-00"),
                        Info(joint ? "Sonderschliff NS 24/29" : kJoint0)};
            // The running quantity tells the entries apart: 1 to 7 for vk, 8 to 10 for pk, 11 and
            // 12 for vz, 13 to 17 for the spiders, 18 to 23 for ak. A count read from the wrong
            // place shows up as a wrong quantity.
            int q = 1;
            for (const QString& s : vk)
                lines << Item(q++, "Verdampfungskolben " + s, "EvaporatingFlask." + s + "." + variant);
            for (const QString& s : pk)
                lines << Item(q++, "Pulverkolben " + s, "PowderFlask." + s + "." + variant);
            for (const QString& s : vz)
                lines << Item(q++, "Verdampfungszylinder " + s, "EvaporatingCylinder." + s + "." + variant);
            for (int i = 0; i < dsKeys.size(); ++i)
                lines << Item(q++, dsTexts[i], "Spider." + dsKeys[i] + "." + variant);
            // Receiving flasks vary with the coating and not with the joint, in the text as well
            // as in the entry.
            for (const QString& s : ak)
                lines << Item(q++, "Auffangkolben " + s + (coated ? " kunststoffbeschichtet" : ""),
                              "ReceivingFlask." + s + (coated ? ".Coated" : ".Uncoated"));
            const QString name = QString("all glass, joint %1, %2").arg(joint).arg(coated ? "coated" : "uncoated");
            // Captured by value because the setup runs again in orderList(), when these loop
            // variables are long gone.
            QTest::newRow(qPrintable(name)) << Setup([joint, coated](TKolmaris& c) {
                c.Joint = static_cast<std::uint8_t>(joint);
                c.Coated = coated;
                // Has to run through the arrays in the same sequence as q above, or quantities and
                // texts no longer pair up.
                int n = 1;
                for (auto& x : c.CountVK) x = n++;
                for (auto& x : c.CountPK) x = n++;
                for (auto& x : c.CountVZ) x = n++;
                for (auto& x : c.CountDS) x = n++;
                for (auto& x : c.CountAK) x = n++;
            }) << lines;
        }
    }
    // The count decides alone: -2 and 0 are skipped, and ExtraVK without a count has no effect.
    QTest::newRow("zero and negative counts add nothing")
        << Setup([](TKolmaris& c) { c.CountVK[3] = -2; c.CountAK[1] = 0; c.ExtraVK = true; })
        << Lines{Base(kDefaultBase, "481-20210-00"), Info(kJoint0)};
    QTest::newRow("three 500 ml flasks with NS 24/40")
        << Setup([](TKolmaris& c) { c.Joint = 2; c.CountVK[3] = 3; })
        << Lines{Base(kDefaultBase, "481-20210-00"), Info("Sonderschliff NS 24/40"),
                 Item(3, "Verdampfungskolben 500ml", "EvaporatingFlask.500ml.Standard")};

    // Single accessories in their order, the foam brake by joint.
    for (const int joint : {0, 1})
        QTest::newRow(qPrintable(QString("all accessories, joint %1").arg(joint)))
            << Setup([joint](TKolmaris& c) {
                   c.Joint = static_cast<std::uint8_t>(joint);
                   // Shield and hood do not exclude each other in the record, and switchbox and
                   // regulator are listed without a pump.
                   c.Shield = c.Hood = c.HoseSet = c.BathFluid = c.FoamBrake = c.BoilingSensor = true;
                   c.Switchbox = c.HandRegulator = true;
               })
            << Lines{Base(QString("Solvix Lumbra mit Glassatz Q2B"), joint ? "481-20230-00" : "481-20210-00"),
                     Info(joint ? "Sonderschliff NS 24/29" : kJoint0),
                     Item(1, "Schutzschild", "Shield"), Item(1, "Schutzhaube", "Hood"),
                     Item(1, "Schlauchset", "HoseSet"), Item(1, "Heizbadflüssigkeit", "BathFluid"),
                     Item(1, "Schaumbremse inkl. Kolbenklemme", joint ? "FoamBrake.NS2429" : "FoamBrake.Standard"),
                     Item(1, "Siedetemperaturfühler", "BoilingSensor"), Item(1, "Switchbox", "Switchbox"),
                     Item(1, "Handvakuumregler", "HandRegulator")};
}

void TestKolmaris::orderList()
{
    QFETCH(Setup, setup);
    QFETCH(Lines, expected);
    // Without a language file the texts are the built-in German ones that the rows spell out. This
    // scope and the catalogue must live until the last BuildOrderList().
    const TLanguageScope noLanguage;
    const TCatalogScope catalog;

    TKolmaris c;
    setup(c);
    const TOrderList list = c.BuildOrderList();
    QCOMPARE(list.size(), expected.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Line& e = expected[i];
        const QString number = e.Entry.isEmpty() ? e.Literal : catalog.Catalog().Number(e.Entry);
        // The expected number comes from the catalogue too, so a misspelt entry could leave both
        // sides empty and equal; this check stops that.
        QVERIFY2(e.Entry.isEmpty() || !number.isEmpty(), qPrintable("no catalogue entry " + e.Entry));
        QCOMPARE(list[i], TOrderItem(e.Quantity, e.Description, number));
    }
    // A second build must give the same list: building neither changes the record nor adds to an
    // earlier result.
    QCOMPARE(c.BuildOrderList(), list);
}

void TestKolmaris::orderListFollowsLanguage()
{
    const TCatalogScope catalog;
    TKolmaris c;
    c.Chiller = 1;
    {
        // Three texts are given and the words between model and set code are left out on purpose.
        // Schliff1 is the text for joint 0, so these keys count from one.
        const TLanguageScope lang("[Misc]\nZusammenfassung.Lumbra=Solvix Lumbra\n"
                                  "Zusammenfassung.Schliff1=Standard joint NS 29/32\n"
                                  "Zusammenfassung.Frigon=Frigon circulation chiller\n");
        const TOrderList list = c.BuildOrderList();
        // A key missing from a present file yields the empty text: two blanks before the set code.
        QCOMPARE(list[0].Description, QString("Solvix Lumbra  Q2B"));
        QCOMPARE(list[1].Description, QString("Standard joint NS 29/32"));
        QCOMPARE(list[2].Description, QString("Frigon circulation chiller"));
    }
    // The language scope has ended, and the same record gives German again: texts are looked up at
    // each build and not kept in the record. The catalogue lives outside the block because this
    // build needs it too.
    QCOMPARE(c.BuildOrderList()[2].Description, QString("Umlaufkühler Frigon"));
}

ROTA_TEST_GUILESS_MAIN(TestKolmaris)
#include "tst_kolmaris.moc"
