// Pictures on high-density screens. CTest runs this suite at device pixel ratios 1, 2 and 1.5
// (QT_SCALE_FACTOR): at 1 every picture is the one drawn at its size, pixel for pixel; above 1
// the catalogue hands out the pictures drawn at twice the size, and images hold them at the
// screen's pixels.
#include "UControls.h"
#include "UKolmaris.h"
#include "UPictures.h"
#include "UStepZusammenfassungVakuum.h"
#include "Wizard.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QtMath>
#include <QTest>

namespace {

QString GfxPath(const QString& name)
{
    return BuiltAppDir() + "/gfx/" + name;
}

// A picture file as Qt reads it (by its name: bitmaps, and PNG at twice the size), 24-bit, with the device pixel ratio left at 1 (Qt's reader
// takes 2 from an "@2x" name).
QImage Read(const QString& path)
{
    QImage picture = QImage(path).convertToFormat(QImage::Format_RGB888);
    if (picture.isNull())
        QTest::qFail(qPrintable("no picture " + path), __FILE__, __LINE__);
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage FromLibrary(TBitmapFunction function, std::uint8_t number)
{
    unsigned int size = 0;
    const unsigned char* bytes = function(number, &size);
    if (!bytes) {
        QTest::qFail(qPrintable(QStringLiteral("the library has no picture %1").arg(number)), __FILE__, __LINE__);
        return {};
    }
    return QImage::fromData(bytes, static_cast<int>(size), "BMP").convertToFormat(QImage::Format_RGB888);
}

// The same pixels, whatever device pixel ratio each image carries.
bool SamePixels(QImage a, QImage b)
{
    a.setDevicePixelRatio(1);
    b.setDevicePixelRatio(1);
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Mean difference per colour channel of two images of one size, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        QTest::qFail("sizes differ", __FILE__, __LINE__);
        return 255;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

qreal ScreenRatio()
{
    return qApp->devicePixelRatio();
}

QSize DeviceSize(QSize logical, qreal ratio)
{
    return {qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)};
}

// What an image of logical size shows at the screen's ratio, given the picture at its size and
// at twice it: exactly the one or the other at ratios 1 and 2, the 2x one scaled down between.
QImage AtScreen(const QImage& single, const QImage& doubled, QSize logical)
{
    const qreal ratio = ScreenRatio();
    if (ratio == 1)
        return single;
    if (ratio == 2)
        return doubled;
    return doubled.scaled(DeviceSize(logical, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The canvas shows what it should: the same pixels at ratios 1 and 2, nearly so between.
void CompareCanvas(const QImage& canvas, const QImage& expected)
{
    QCOMPARE(canvas.devicePixelRatio(), ScreenRatio());
    QCOMPARE(canvas.size(), expected.size());
    const qreal ratio = ScreenRatio();
    if (ratio == 1 || ratio == 2)
        QVERIFY(SamePixels(canvas, expected));
    else
        QVERIFY2(MeanDifference(canvas, expected) < 3, qPrintable(QString::number(MeanDifference(canvas, expected))));
}

// The picture library of the build, loaded once.
struct TLibrary {
    QLibrary Library{BuiltAppDir() + "/" + TFormRota::PictureLibraryName()};
    TBitmapFunction Bitmap = reinterpret_cast<TBitmapFunction>(Library.resolve("Bitmap"));
    TBitmapFunction Bitmap2x = reinterpret_cast<TBitmapFunction>(Library.resolve("Bitmap2x"));
};

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void catalogueServesTheRatio_data();
    void catalogueServesTheRatio();
    void modelStepAtTheScreensPixels();
    void vacuumOverlayLinesUp();
    void subtitleAsTheHeaderHadIt();
    void libraryWithoutDoubledPictures();
};

void TestHighDensity::catalogueServesTheRatio_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file"); // empty for a library picture
    QTest::newRow("model, a file") << 3 << "lumbra_ml.bmp";
    QTest::newRow("background") << 54 << "Hintergrund.bmp";
    QTest::newRow("pump, a composed name") << 67 << "pumora-valve-control.bmp";
    QTest::newRow("glass set, from the library") << 28 << "";
    QTest::newRow("calibration picture, from the library") << 34 << "";
}

// Independent of the screen: the catalogue hands out what the ratio asks for, and falls back to
// the picture at its size where there is none at twice it.
void TestHighDensity::catalogueServesTheRatio()
{
    QFETCH(int, number);
    QFETCH(QString, file);
    const auto n = static_cast<std::uint8_t>(number);
    TLibrary library;
    QVERIFY(library.Bitmap && library.Bitmap2x);
    TKolmaris config;
    config.Pump = 1;
    const QImage placeholder(321, 377, QImage::Format_RGB888);
    const QImage single = file.isEmpty() ? FromLibrary(library.Bitmap, n) : Read(GfxPath(file));
    const QImage doubled = file.isEmpty() ? FromLibrary(library.Bitmap2x, n)
                                          : Read(GfxPath(TPictureCatalog::DoubledName(file)));
    QCOMPARE(doubled.size(), single.size() * 2);

    TPictureCatalog catalog(BuiltAppDir() + "/gfx", library.Bitmap, &config, placeholder, library.Bitmap2x);
    const QImage at1 = catalog.GetPicture(n, 1);
    QCOMPARE(at1.devicePixelRatio(), 1.0);
    QVERIFY(SamePixels(at1, single));
    QCOMPARE(at1, catalog.GetPicture(n)); // ratio 1 is what callers without a ratio get
    for (qreal ratio : {1.5, 2.0, 3.0}) {
        const QImage high = catalog.GetPicture(n, ratio);
        QCOMPARE(high.devicePixelRatio(), 2.0);
        QVERIFY(SamePixels(high, doubled));
    }

    // A library with "Bitmap" alone, and a picture folder without the "@2x" files.
    QTemporaryDir only1x;
    if (!file.isEmpty())
        QVERIFY(QFile::copy(GfxPath(file), only1x.filePath(file)));
    TPictureCatalog fallback(only1x.path(), library.Bitmap, &config, placeholder);
    const QImage fell = fallback.GetPicture(n, 2);
    QCOMPARE(fell.devicePixelRatio(), 1.0);
    QVERIFY(SamePixels(fell, single));
}

// The model step and the window around it, as a user sees them: the picture, the background and
// the fade background at the screen's pixels.
void TestHighDensity::modelStepAtTheScreensPixels()
{
    const auto started = StartAt(StepIds::Basis);
    QVERIFY(started);
    TWizard& w = *started;
    QCOMPARE(w.Rota().devicePixelRatioF(), ScreenRatio());
    QCOMPARE(w.PictureRequests.last(), std::uint8_t(3)); // Lumbra with motor lift
    auto* image = w.Find<TImage>("ImageBasis");
    CompareCanvas(image->Picture(), AtScreen(Read(GfxPath("lumbra_ml.bmp")), Read(GfxPath("lumbra_ml@2x.png")),
                                             image->size()));

    // The background, framed in white one of its pixels wide.
    const QImage& background = w.Find<TImage>("ImgBackground")->Picture();
    QImage expected = AtScreen(Read(GfxPath("Hintergrund.bmp")), Read(GfxPath("Hintergrund@2x.png")), {775, 540});
    const int frame = qRound(ScreenRatio());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (x < frame || y < frame || x >= expected.width() - frame || y >= expected.height() - frame)
                expected.setPixel(x, y, qRgb(255, 255, 255));
    CompareCanvas(background, expected);
    const QImage& fadeBackground = w.Rota().Pictures()->FadeBackground();
    QCOMPARE(fadeBackground.devicePixelRatio(), ScreenRatio());
    QCOMPARE(fadeBackground.size(), QSize(qCeil(321 * ScreenRatio()), qCeil(377 * ScreenRatio())));
}

// The valve overlay lies over the pump picture at the screen's pixels as it does at 1x.
void TestHighDensity::vacuumOverlayLinesUp()
{
    // The vacuum summary with a valve control pump, its cooler and a valve with a Woulff bottle.
    auto w = StartAt(StepIds::Zusammenfassung, {.Prepare = {{StepIds::GlasSchliff, [](TWizard& wizard) {
                                                    SetBase(BaseModels::Lumbra)(wizard);
                                                    wizard.Config().Shield = wizard.Config().Hood = false;
                                                }}}});
    QVERIFY(w);
    w->Moves("N N RadioVakuumQuelleNein N N N N");
    QCOMPARE(w->CurrentId(), TStepId(12));
    w->Click("RadioZusVakuum");
    auto* image = w->Find<TImage>("ImageZus");

    const QRgb transparent = TStepZusammenfassungVakuum::OverlayTransparent;
    const auto composed = [&](const QString& pump, const QString& overlay) {
        QImage picture = Read(GfxPath(pump)).convertToFormat(QImage::Format_RGB32);
        const QImage valve = Read(GfxPath(overlay)).convertToFormat(QImage::Format_RGB32);
        int covered = 0;
        for (int y = 0; y < valve.height(); ++y)
            for (int x = 0; x < valve.width(); ++x)
                if ((valve.pixel(x, y) & 0xFFFFFF) != (transparent & 0xFFFFFF)) {
                    picture.setPixel(x, y, valve.pixel(x, y));
                    ++covered;
                }
        if (covered == 0)
            QTest::qFail("the overlay covers nothing", __FILE__, __LINE__);
        return picture;
    };
    const QImage single = composed("pumora-valve-contr-mit-kuehler.bmp", "vakuumventil-woulffsche-fl.bmp");
    const QImage doubled = composed("pumora-valve-contr-mit-kuehler@2x.png", "vakuumventil-woulffsche-fl@2x.png");
    CompareCanvas(image->Picture(), AtScreen(single, doubled, image->size()));
}

// The line under the brand is a label, so that it speaks the user's language; in German it looks
// exactly as the background had it painted (the fixture is that header, at its size and at twice
// it), drawn at the screen's pixels.
void TestHighDensity::subtitleAsTheHeaderHadIt()
{
    TWizard w; // the built-in German texts
    QVERIFY(w.Started());
    const QRect header(70, 40, 310, 24);
    const QString fixture = QStringLiteral(ROTA_SOURCE_DIR "/tests/fixtures/header-subtitle");
    const QImage single(fixture + ".png"), doubled(fixture + "@2x.png");
    QCOMPARE(single.size(), header.size());
    CompareCanvas(w.Rota().grab(header).toImage(), AtScreen(single, doubled, header.size()));
}

// A picture library from before the pictures at twice the size: the program starts without a
// word and shows the library's pictures at their size, scaled to the screen; the files stay sharp.
void TestHighDensity::libraryWithoutDoubledPictures()
{
    const QString oldLibrary = QString(ROTA_TEST_LIBS_DIR) + "/libZirUvav1x.so";
    QLibrary probe(oldLibrary);
    QVERIFY(probe.load());
    QVERIFY(probe.resolve("Bitmap"));
    QVERIFY(!probe.resolve("Bitmap2x"));

    TMessageRecorder messages;
    TAppFolder folder;
    folder.Remove(TFormRota::PictureLibraryName());
    QVERIFY(QFile::copy(oldLibrary, folder.Path() + "/" + TFormRota::PictureLibraryName()));
    auto program = StartProgram(folder.Path());
    QVERIFY(program && program->Rota->Created());
    QVERIFY(messages.Messages.isEmpty());
    TPictureCatalog* catalog = program->Rota->Pictures();
    const qreal ratio = ScreenRatio();

    const QImage glass = catalog->GetPicture(28, ratio);
    QCOMPARE(glass.devicePixelRatio(), 1.0);
    TLibrary built;
    QVERIFY(SamePixels(glass, FromLibrary(built.Bitmap, 28)));
    QCOMPARE(catalog->GetPicture(3, ratio).devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);

    TImage image(program->Rota.get());
    image.resize(321, 377);
    catalog->ShowPictureFaded(28, &image, 1);
    const QImage expected = ratio == 1 ? glass : glass.scaled(DeviceSize(image.size(), ratio), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
    QCOMPARE(image.Picture().devicePixelRatio(), ratio);
    QCOMPARE(image.Picture().size(), expected.size());
    if (ratio == 1)
        QVERIFY(SamePixels(image.Picture(), expected));
    else
        QVERIFY(MeanDifference(image.Picture(), expected) < 3);
}

ROTA_TEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
