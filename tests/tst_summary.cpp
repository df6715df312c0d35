// The two summary screens: the lines of the base configuration, what moving on from the first one
// clears, and the vacuum view of the second one with its composed picture.
#include "UControls.h"
#include "UKolmaris.h"
#include "UStepZusammenfassung.h"
#include "UStepZusammenfassungVakuum.h"
#include "Wizard.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// On the way to the summary: prepare on the welcome step, and on the last glass step the base
// model set with neither shield nor hood ordered.
TStartOptions Base(int model, const std::function<void(TWizard&)>& prepare = {})
{
    // The preparation is tied to the glass-cut step. Shield and hood are cleared after SetBase has
    // run, so whatever it leaves in them does not reach the summary, which then shows three lines.
    TStartOptions options{.Prepare = {{StepIds::GlasSchliff, [model](TWizard& w) {
                                           SetBase(model)(w);
                                           w.Config().Shield = w.Config().Hood = false;
                                       }}}};
    // An empty std::function tests as false, so without a prepare argument no entry is made for
    // the welcome step.
    if (prepare)
        options.Prepare.insert(StepIds::Welcome, prepare);
    return options;
}

// Returns the texts of the visible lines from top to bottom. Hidden ones are skipped, so the size
// of the list is the number of lines on screen. Each bullet must be shown or hidden together with
// its line; a mismatch is recorded by qFail, which does not leave the function, so the list is
// still completed.
QStringList ShownLines(const TWizard& w)
{
    QStringList lines;
    for (int n = 1; n <= 5; ++n) {
        auto* label = w.Find<QLabel>(QString("LblZusText%1").arg(n));
        const bool dot = !w.Find(QString("DotZusText%1").arg(n))->isHidden();
        if (dot != !label->isHidden())
            QTest::qFail(qPrintable(QStringLiteral("bullet %1 does not follow its line").arg(n)), __FILE__, __LINE__);
        if (!label->isHidden())
            lines << label->text();
    }
    return lines;
}

// isHidden looks at the widget's own flag, not at whether its parents are on screen. The result of
// Find is used unchecked, so the name must exist.
bool Shown(const TWizard& w, const QString& name)
{
    return !w.Find(name)->isHidden();
}

// Loads a picture from the built application. A file that cannot be read fails the test but still
// returns a null image, so the caller runs on with it.
QImage Gfx(const QString& name)
{
    const QImage picture(BuiltAppDir() + "/gfx/" + name);
    if (picture.isNull())
        QTest::qFail(qPrintable("no picture " + name), __FILE__, __LINE__);
    return picture;
}

// The colour that lets the pump picture through. qRgb sets the alpha byte to 255, so Composed
// masks it off and compares only red, green and blue.
const QRgb kTransparent = qRgb(112, 175, 216);

// The vacuum picture with the overlay's pixels painted over it wherever they are not transparent.
QImage Composed(const QImage& pump, const QImage& overlay, int* overlayPixels)
{
    // The conversion makes a copy and leaves pump untouched. It also lets setPixel take a colour,
    // where an indexed image would expect a palette index.
    QImage expected = pump.convertToFormat(QImage::Format_RGB32);
    *overlayPixels = 0;
    // The overlay lies unscaled at the top left corner. The smaller of the two sizes is the limit:
    // what a larger overlay has beyond the pump picture is cut off, and what a smaller one does
    // not reach stays as it was.
    for (int y = 0; y < std::min(expected.height(), overlay.height()); ++y)
        for (int x = 0; x < std::min(expected.width(), overlay.width()); ++x)
            if ((overlay.pixel(x, y) & 0xFFFFFF) != (kTransparent & 0xFFFFFF)) {
                // The count lets a caller prove that the overlay really painted something, since a
                // wholly transparent one would give the bare pump picture.
                expected.setPixel(x, y, overlay.pixel(x, y));
                ++*overlayPixels;
            }
    return expected;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row, each time with a wizard of its own.
class TestSummary : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test after every test and every data row, so a window left open is reported
    // with the row that left it.
    void cleanup() { VerifyNoWindowsLeft(); }
    void baseLines_data();
    void baseLines();
    void numbersOutOfRange();
    void orvexLineKeys();
    void storeClosesTheBaseConfiguration();
    void composedPicture_data();
    void composedPicture();
    void overlayFiles_data();
    void overlayFiles();
    void noVacuumViewWithoutPumpOrValve();
    void sensorNoteOnlyInTheBaseView();
    void coolerLine_data();
    void coolerLine();
};

// The numbers stand for the texts in the rows: model 0 Kasto, 1 Lumbra, 2 Orvex; lift 1 ML, 0 HL;
// glass 0 Q2, 1 Q4, 2 Q7, 3 Q8; joint 0 NS 29/32, 1 NS 24/29, 2 NS 24/40. The sensor is expected
// only for model 2 with glass 1 or 3.
void TestSummary::baseLines_data()
{
    // The values streamed into each row must follow the order and the exact types of these
    // columns, because QFETCH reads them back by name and type.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("lift");
    QTest::addColumn<int>("glass");
    QTest::addColumn<bool>("coated");
    QTest::addColumn<int>("joint");
    QTest::addColumn<bool>("shield");
    QTest::addColumn<bool>("hood");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("sensor");

    // Lift is 1 here, yet the line must say HL. Uncoated Q7 reads "Q7 eco" on this model but plain
    // "Q7" on the Orvex row below.
    QTest::newRow("Kasto Q7 eco, motor lift ignored")
        << 0 << 1 << 2 << false << 0 << false << false
        << QStringList{"Solvix Kasto (HL)", "mit Glassatz Q7 eco", "Standardschliff NS 29/32"} << false;
    QTest::newRow("Lumbra motor lift, Q7 coated")
        << 1 << 1 << 2 << true << 1 << false << false
        << QStringList{"Solvix Lumbra (ML)", "mit Glassatz Q7 beschichtet", "Sonderschliff NS 24/29"} << false;
    QTest::newRow("Lumbra hand lift, Q2 coated")
        << 1 << 0 << 0 << true << 2 << false << false
        << QStringList{"Solvix Lumbra (HL)", "mit Glassatz Q2 beschichtet", "Sonderschliff NS 24/40"} << false;
    QTest::newRow("Orvex motor lift, Q4: sensor")
        << 2 << 1 << 1 << false << 0 << false << false
        << QStringList{"Solvix Orvex (ML)", "mit Glassatz Q4", "Standardschliff NS 29/32"} << true;
    QTest::newRow("Orvex hand lift, Q8: sensor")
        << 2 << 0 << 3 << true << 0 << false << false
        << QStringList{"Solvix Orvex (HL)", "mit Glassatz Q8 beschichtet", "Standardschliff NS 29/32"} << true;
    QTest::newRow("Orvex Q2: no sensor") << 2 << 1 << 0 << true << 0 << false << false
                                         << QStringList{"Solvix Orvex (ML)", "mit Glassatz Q2 beschichtet",
                                                        "Standardschliff NS 29/32"}
                                         << false;
    QTest::newRow("Orvex Q7: no sensor")
        << 2 << 1 << 2 << false << 0 << false << false
        << QStringList{"Solvix Orvex (ML)", "mit Glassatz Q7", "Standardschliff NS 29/32"} << false;
    QTest::newRow("Lumbra Q4: no sensor")
        << 1 << 1 << 1 << false << 0 << false << false
        << QStringList{"Solvix Lumbra (ML)", "mit Glassatz Q4", "Standardschliff NS 29/32"} << false;
    QTest::newRow("shield and hood: five lines")
        << 1 << 0 << 0 << false << 0 << true << true
        << QStringList{"Solvix Lumbra (HL)", "mit Glassatz Q2", "Standardschliff NS 29/32", "Schutzschild", "Schutzhaube"}
        << false;
    // With no shield ordered, the hood's text follows the joint line directly and the list has
    // four entries.
    QTest::newRow("hood only") << 0 << 0 << 1 << false << 0 << false << true
                               << QStringList{"Solvix Kasto (HL)", "mit Glassatz Q4", "Standardschliff NS 29/32",
                                              "Schutzhaube"}
                               << false;
}

// Every arrival on step 11 rebuilds the lines, the sensor note and the base-unit picture; Next
// records whether the sensor is part of the configuration.
void TestSummary::baseLines()
{
    QFETCH(int, model);
    QFETCH(int, lift);
    QFETCH(int, glass);
    QFETCH(bool, coated);
    QFETCH(int, joint);
    QFETCH(bool, shield);
    QFETCH(bool, hood);
    QFETCH(QStringList, lines);
    QFETCH(bool, sensor);

    // The wizard arrives with model 1. The row's values are then written straight into the
    // configuration and Enter is called by hand, so no row has to be clicked together through the
    // earlier steps.
    auto w = StartAt(StepIds::Zusammenfassung, Base(1));
    QVERIFY(w);
    QCOMPARE(w->CurrentId(), TStepId(11));
    TKolmaris& c = w->Config();
    c.BaseModel = std::uint8_t(model);
    c.Lift = std::uint8_t(lift);
    c.GlassSet = std::uint8_t(glass);
    c.Coated = coated;
    c.Joint = std::uint8_t(joint);
    c.Shield = shield;
    c.Hood = hood;
    // Starts as the opposite of the expected value, so the check after Next can pass only if Next
    // writes the flag.
    c.AutoSensor = !sensor;
    // Forgets the requests made on the way here, so that exactly one request, 65, must come from
    // this Enter.
    w->PictureRequests.clear();
    w->Step<TStepZusammenfassung>(11)->Enter(c);

    QCOMPARE(ShownLines(*w), lines);
    QCOMPARE(Shown(*w, "LblZusTextExtra"), sensor);
    QCOMPARE(w->PictureRequests, QList<std::uint8_t>{65});
    QVERIFY(!Shown(*w, "RadioZusGrund") && !Shown(*w, "RadioZusVakuum"));
    for (const char* overlay : {"CBVentil", "CBRegulon", "CBSensari"})
        QVERIFY(!Shown(*w, overlay));
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString());
    QVERIFY(w->Messages.Texts().isEmpty());

    // Enter must leave AutoSensor to Next, which stores it; the note on screen was already checked
    // above.
    w->Next();
    QCOMPARE(c.AutoSensor, sensor);

    // The vacuum summary shows the same base view, and the sensor note with it.
    w->Click("RadioVakuumNein");
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(12));
    QCOMPARE(ShownLines(*w), lines);
    QCOMPARE(Shown(*w, "LblZusTextExtra"), sensor);
}

// Each number is one past the last that baseLines uses. Each gives its own message, in the order
// base, glass set, joint, and the step still finishes.
void TestSummary::numbersOutOfRange()
{
    auto w = StartAt(StepIds::Zusammenfassung, Base(1));
    QVERIFY(w);
    TKolmaris& c = w->Config();
    c.BaseModel = 3;
    c.GlassSet = 4;
    c.Joint = 3;
    c.Coated = false;
    w->Step<TStepZusammenfassung>(11)->Enter(c);
    QCOMPARE(w->Messages.Texts(),
             (QStringList{"Unbekannte Basis: 3", "Unbekannter Glassatz: 4", "Unbekannter Glasschliff: 3"}));
    // The base and joint lines are hidden, while the glass line keeps its prefix with the trailing
    // blank. Coated is false, so nothing is added after it.
    QCOMPARE(ShownLines(*w), QStringList{"mit Glassatz "});
}

// The two Orvex lines have keys of their own.
void TestSummary::orvexLineKeys()
{
    auto w = StartAt(StepIds::Zusammenfassung, Base(2));
    QVERIFY(w);
    // The texts are replaced after the wizard has started, so the new words can appear only if
    // Enter looks them up again.
    const TLanguageScope language("[Misc]\nZusammenfassung.OrvexML=Orvex motor\nZusammenfassung.OrvexHL=Orvex hand\n");
    TKolmaris& c = w->Config();
    auto* step = w->Step<TStepZusammenfassung>(11);
    c.Lift = 1;
    step->Enter(c);
    QCOMPARE(ShownLines(*w).first(), QString("Orvex motor"));
    c.Lift = 0;
    step->Enter(c);
    QCOMPARE(ShownLines(*w).first(), QString("Orvex hand"));
}

// Next from step 11 clears the choices of the steps after it and keeps the rest.
void TestSummary::storeClosesTheBaseConfiguration()
{
    auto w = StartAt(StepIds::Zusammenfassung, Base(1));
    QVERIFY(w);
    TKolmaris& c = w->Config();
    // Everything Next has to clear is first given a value other than zero or false, so that no
    // check below passes on a default.
    c.ExtraVK = c.ExtraPK = c.ExtraVZ = c.ExtraDS = c.ExtraAK = true;
    c.CountVK[3] = 2;
    c.Chiller = 2;
    c.HoseSet = c.BathFluid = c.FoamBrake = c.BoilingSensor = true;
    c.Pump = 4;
    // PumpType is set beside Pump but belongs to what is kept: after Next, Pump is 0 and PumpType
    // is still 1.
    c.PumpType = 1;
    c.VacuumValve = c.WoulffBottle = c.CondensateCooler = true;
    c.Switchbox = c.HandRegulator = true;
    c.ConfigureVacuum = c.VacuumSourcePresent = c.ControlledVacuum = false;
    c.Shield = c.Hood = true;
    c.AutoSensor = true;
    w->Next();
    QCOMPARE(w->CurrentId(), TStepId(13));
    QVERIFY(!c.ExtraVK && !c.ExtraPK && !c.ExtraVZ && !c.ExtraDS && !c.ExtraAK);
    QCOMPARE(c.Chiller, std::uint8_t(0));
    QVERIFY(!c.HoseSet && !c.BathFluid && !c.FoamBrake && !c.BoilingSensor);
    QCOMPARE(c.Pump, std::uint8_t(0));
    QVERIFY(!c.VacuumValve && !c.WoulffBottle && !c.CondensateCooler && !c.Switchbox && !c.HandRegulator);
    // Model 1 has no sensor, so Next records false over the true set above.
    QVERIFY(!c.AutoSensor);
    QCOMPARE(c.CountVK[3], 0);
    QCOMPARE(c.PumpType, std::uint8_t(1));
    QVERIFY(!c.ConfigureVacuum && !c.VacuumSourcePresent && !c.ControlledVacuum);
    QVERIFY(c.Shield && c.Hood);
}

// The moves are words separated by blanks: N goes to the next step, any other word is the name of
// a control to click. An empty overlay means that the pump picture is expected alone.
void TestSummary::composedPicture_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("pump");
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("valve control with cooler, valve with bottle")
        << 1 << "N N RadioVakuumQuelleNein N N N N" << "pumora-valve-contr-mit-kuehler.bmp"
        << "vakuumventil-woulffsche-fl.bmp"
        << QStringList{"Vakuumpumpe Pumora valve control", "Vakuumventil", "Woulff'sche Flasche", QString::fromUtf8("Kondensatkühler")};
    // The question about the vacuum source keeps its preset answer here, so there is no pump line
    // and the valve is drawn over the empty picture.
    QTest::newRow("existing source, valve") << 0 << "N N N N CheckVakuumKontrolleZub1Ventil N"
                                            << "vakuumempty.bmp" << "vakuumventil.bmp" << QStringList{"Vakuumventil"};
    QTest::newRow("vario tec without cooler, no valve")
        << 2 << "N N RadioVakuumQuelleNein N CheckPumpeCRPMPump N CheckPumpeCTec N CheckPumpeCVarioKuehler N"
        << "pumora-vario-tec.bmp" << "" << QStringList{"Vakuumpumpe Pumora vario tec"};
}

// The vacuum view shows the pump picture with the valve overlay, made when the step is entered,
// without a picture request of its own; the base view asks for the base-unit picture again.
void TestSummary::composedPicture()
{
    QFETCH(int, model);
    QFETCH(QString, moves);
    QFETCH(QString, pump);
    QFETCH(QString, overlay);
    QFETCH(QStringList, lines);

    auto w = StartAt(StepIds::Zusammenfassung, Base(model));
    QVERIFY(w);
    w->Moves(moves);
    QCOMPARE(w->CurrentId(), TStepId(12));
    // The last request is 65, the base-unit picture, because the step opens in the base view. The
    // 68 before it belongs to the vacuum path; noVacuumViewWithoutPumpOrValve checks that it does
    // not occur without one.
    QCOMPARE(w->PictureRequests.mid(w->PictureRequests.size() - 2), (QList<std::uint8_t>{68, 65}));
    QVERIFY(Shown(*w, "RadioZusGrund") && Shown(*w, "RadioZusVakuum"));
    QVERIFY(w->Find<QAbstractButton>("RadioZusGrund")->isChecked());
    QCOMPARE(ShownLines(*w).size(), 3);

    int overlayPixels = 0;
    const QImage expected = overlay.isEmpty() ? Gfx(pump).convertToFormat(QImage::Format_RGB32)
                                              : Composed(Gfx(pump), Gfx(overlay), &overlayPixels);
    // A named overlay must change at least one pixel, or the comparison below would also hold if
    // the step had left the overlay out.
    QCOMPARE(overlayPixels > 0, !overlay.isEmpty());
    auto* step = w->Step<TStepZusammenfassungVakuum>(12);
    // Checked before the vacuum view is clicked, which shows that Enter has already composed the
    // picture.
    QCOMPARE(step->ComposedPicture.convertToFormat(QImage::Format_RGB32), expected);

    const int requests = w->PictureRequests.size();
    w->Click("RadioZusVakuum");
    QCOMPARE(ShownLines(*w), lines);
    QVERIFY(!Shown(*w, "LblZusTextExtra"));
    auto* image = w->Find<TImage>("ImageZus");
    QCOMPARE(image->Picture().convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(w->PictureRequests.size(), requests);
    // PictureId still names the base-unit picture although the composed one is on screen.
    QCOMPARE(step->PictureId, std::uint8_t(65));

    // Clicking the view that is already chosen must change neither the lines nor the number of
    // requests.
    w->Click("RadioZusVakuum");
    QCOMPARE(w->PictureRequests.size(), requests);
    QCOMPARE(ShownLines(*w), lines);

    w->Click("RadioZusGrund");
    QCOMPARE(w->PictureRequests.size(), requests + 1);
    QCOMPARE(w->PictureRequests.last(), 65);
    QCOMPARE(ShownLines(*w).size(), 3);
    QVERIFY(w->Messages.Texts().isEmpty());
}

// An empty value leaves the overlay file out, "small" stands for the picture the test draws
// itself, and other bytes are written to the file as they are.
void TestSummary::overlayFiles_data()
{
    QTest::addColumn<QByteArray>("file"); // "" for none
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("unreadable") << QByteArray("BM this is no bitmap");
    QTest::newRow("smaller") << QByteArray("small");
}

// A missing or unreadable overlay is left out without a word; a smaller one covers only its area.
void TestSummary::overlayFiles()
{
    QFETCH(QByteArray, file);
    const QString name = "vakuumventil-woulffsche-fl.bmp";
    QImage small(10, 8, QImage::Format_RGB888);
    small.fill(qRgb(200, 0, 0));
    small.setPixel(0, 0, kTransparent);

    // The function runs at the welcome step, inside StartAt, so the folder is ready before the
    // summary composes its picture and the locals captured by reference are still alive.
    auto w = StartAt(StepIds::Zusammenfassung, Base(1, [&](TWizard& wizard) {
        // A picture folder of links to the built pictures, the overlay replaced.
        wizard.Folder->Remove("gfx");
        // Linking file by file allows one picture to be replaced without touching the built
        // folder.
        const QDir built(BuiltAppDir() + "/gfx");
        const QDir gfx(wizard.Folder->Path() + "/gfx");
        QDir().mkpath(gfx.path());
        // Its partner at twice the size goes too, so that a high-density screen shows the same.
        for (const QString& entry : built.entryList(QDir::Files))
            if (entry != name && entry != "vakuumventil-woulffsche-fl@2x.png")
                QFile::link(built.filePath(entry), gfx.filePath(entry));
        // A failing QVERIFY here returns only from the lambda; the failure is recorded and the
        // test runs on.
        if (file == "small")
            QVERIFY(small.save(gfx.filePath(name), "BMP"));
        else if (!file.isEmpty())
            wizard.Folder->Write("gfx/" + name, file);
    }));
    QVERIFY(w);
    w->Moves("N N RadioVakuumQuelleNein N N N N");
    QCOMPARE(w->CurrentId(), TStepId(12));
    QVERIFY(Shown(*w, "RadioZusVakuum"));
    QVERIFY(w->Messages.Texts().isEmpty());

    int overlayPixels = 0;
    const QImage pump = Gfx("pumora-valve-contr-mit-kuehler.bmp");
    const QImage expected = file == "small" ? Composed(pump, small, &overlayPixels) : pump.convertToFormat(QImage::Format_RGB32);
    w->Click("RadioZusVakuum");
    const QImage shown = w->Find<TImage>("ImageZus")->Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);
    if (file == "small") {
        // The overlay has 10 x 8 = 80 pixels, and the one at (0, 0) is transparent, which leaves
        // 79.
        QCOMPARE(overlayPixels, 79);
        // (9, 7) is the last pixel the overlay covers, (0, 0) lets the pump picture through, and
        // (10, 7) is the first one beyond its right edge.
        QCOMPARE(shown.pixel(9, 7), qRgb(200, 0, 0));
        QCOMPARE(shown.pixel(0, 0), pump.pixel(0, 0));
        QCOMPARE(shown.pixel(10, 7), pump.pixel(10, 7));
    }
}

// Declining the vacuum leads to the same step 12 but without the two view buttons. Its progress
// caption is set, whereas on step 11 it is empty.
void TestSummary::noVacuumViewWithoutPumpOrValve()
{
    auto w = StartAt(StepIds::Zusammenfassung, Base(1));
    QVERIFY(w);
    w->Moves("N RadioVakuumNein N");
    QCOMPARE(w->CurrentId(), TStepId(12));
    QVERIFY(!Shown(*w, "RadioZusGrund") && !Shown(*w, "RadioZusVakuum"));
    QCOMPARE(w->PictureRequests.last(), 65);
    QVERIFY(!w->PictureRequests.contains(68));
    QCOMPARE(w->Find<QLabel>("LblProgress")->text(), QString::fromUtf8("Vakuumzubehör"));
}

// Orvex with glass set Q4 shows the sensor note under the base lines; the vacuum view hides it,
// the base view shows it again.
void TestSummary::sensorNoteOnlyInTheBaseView()
{
    auto w = StartAt(StepIds::Zusammenfassung, Base(2));
    QVERIFY(w);
    // The glass set is changed after arrival, so Enter has to run again for the note. The first N
    // of the moves then stores AutoSensor, which the vacuum summary relies on.
    w->Config().GlassSet = 1;
    w->Step<TStepZusammenfassung>(11)->Enter(w->Config());
    w->Moves("N N RadioVakuumQuelleNein N CheckPumpeCRPMPump N CheckPumpeCTec N N");
    QCOMPARE(w->CurrentId(), TStepId(12));
    QVERIFY(w->Config().AutoSensor);
    QVERIFY(Shown(*w, "LblZusTextExtra"));
    w->Click("RadioZusVakuum");
    QVERIFY(!Shown(*w, "LblZusTextExtra"));
    w->Click("RadioZusGrund");
    QVERIFY(Shown(*w, "LblZusTextExtra"));
}

void TestSummary::coolerLine_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("pump");
    QTest::addColumn<bool>("listed");
    // Twelve rows: pumps 1 and 2 list the cooler with every model, pumps 3 and 4 only with model
    // 2. Model 1 with pump 3 expects false, model 2 with pump 3 true.
    for (int model : {0, 1, 2})
        for (int pump : {1, 2, 3, 4})
            QTest::addRow("model %d, pump %d", model, pump) << model << pump << (pump <= 2 || model == 2);
}

// The vacuum view lists the condensate cooler exactly when the order list carries it.
void TestSummary::coolerLine()
{
    QFETCH(int, model);
    QFETCH(int, pump);
    QFETCH(bool, listed);

    auto w = StartAt(StepIds::Zusammenfassung, Base(1));
    QVERIFY(w);
    w->Moves("N RadioVakuumNein N");
    // Set only after the moves, because Next on step 11 clears the pump and the cooler. The second
    // Enter then offers the vacuum view although the vacuum was declined on the way.
    TKolmaris& c = w->Config();
    c.BaseModel = std::uint8_t(model);
    c.Pump = std::uint8_t(pump);
    c.CondensateCooler = true;
    w->Step<TStepZusammenfassungVakuum>(12)->Enter(c);
    w->Click("RadioZusVakuum");
    const QString cooler = QString::fromUtf8("Kondensatkühler");
    QCOMPARE(ShownLines(*w).contains(cooler), listed);
    // The order list is searched for the same text the screen shows. Both results are compared
    // with the same flag, so screen and order cannot drift apart unnoticed.
    bool ordered = false;
    for (const TOrderItem& item : c.BuildOrderList())
        ordered = ordered || item.Description == cooler;
    QCOMPARE(ordered, listed);
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, as the next line does.
ROTA_TEST_MAIN(TestSummary)
#include "tst_summary.moc"
