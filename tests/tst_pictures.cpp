// The picture catalogue: which picture a number stands for, bad picture files, and the fade.
#include "PictureCatalogProbe.h"
#include "TestSupport.h"
#include "UBitmap.h"
#include "UControls.h"
#include "UKolmaris.h"
#include "UPictures.h"

#include <QBuffer>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <zlib.h>

namespace {

// Bytes of the heap in use, taken from the allocator's own books; 0 where there are none.
std::size_t HeapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

QImage Plain(QColor color, QSize size = {321, 377})
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

// A picture's file as Qt writes it.
QByteArray SavedByQt(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray Bmp(const QImage& image)
{
    return SavedByQt(image, "BMP");
}

QByteArray Big32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
}

QByteArray Chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    const auto crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size())));
    return Big32(static_cast<quint32>(data.size())) + typed + Big32(crc);
}

// A picture's rows as eight-bit RGB, each behind its filter type and filtered with it: row y with
// filters[y % filters.size()], the five types as the PNG standard defines them.
QByteArray FilteredRows(const QImage& picture, const QList<int>& filters)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int bytes = rgb.width() * 3;
    QByteArray rows;
    for (int y = 0; y < rgb.height(); ++y) {
        const int filter = filters[y % filters.size()];
        const uchar* row = rgb.constScanLine(y);
        const uchar* up = y > 0 ? rgb.constScanLine(y - 1) : nullptr;
        rows.append(static_cast<char>(filter));
        for (int i = 0; i < bytes; ++i) {
            const int a = i >= 3 ? row[i - 3] : 0, b = up ? up[i] : 0, c = up && i >= 3 ? up[i - 3] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int predicted[] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
            rows.append(static_cast<char>(row[i] - predicted[std::min(filter, 4)]));
        }
    }
    return rows;
}

// A PNG file of eight-bit RGB, not interlaced, with the given size in its header and the
// deflated rows as its image data.
QByteArray Png(QSize size, const QByteArray& deflated)
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
           + Chunk("IHDR", Big32(static_cast<quint32>(size.width())) + Big32(static_cast<quint32>(size.height()))
                               + QByteArray("\x08\x02\x00\x00\x00", 5))
           + Chunk("IDAT", deflated) + Chunk("IEND", {});
}

// qCompress is a zlib stream behind four bytes of Qt's own.
QByteArray Deflated(const QByteArray& bytes)
{
    return qCompress(bytes).mid(4);
}

// Colours that change from pixel to pixel and row to row, so that every filter predicts
// something different.
QImage Varied(QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * x + 3 * y) & 0xFF, (255 - x * y) & 0xFF));
    return image;
}

// The library serves 34 (grey) and 6 (dark); everything else is not its.
const unsigned char* FakeLibrary(unsigned char number, unsigned int* size)
{
    static const QByteArray grey = Bmp(Plain(QColor(128, 128, 128)));
    static const QByteArray dark = Bmp(Plain(QColor(10, 20, 30), {261, 377}));
    const QByteArray* bytes = number == 34 ? &grey : number == 6 ? &dark : nullptr;
    if (size)
        *size = bytes ? static_cast<unsigned int>(bytes->size()) : 0;
    return bytes ? reinterpret_cast<const unsigned char*>(bytes->constData()) : nullptr;
}

// An image that remembers its first pixel whenever a paint shows a new one.
class TRecordingImage : public TImage
{
public:
    using TImage::TImage;
    QList<QRgb> Shown;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QRgb pixel = Picture().pixel(0, 0);
        if (Shown.isEmpty() || Shown.last() != pixel)
            Shown << pixel;
        TImage::paintEvent(e);
    }
};

QRgb Grey(int level)
{
    return qRgb(level, level, level);
}

// A catalogue paced by a clock the test moves, with a shown image to fade in.
struct TFadeFixture {
    TKolmaris Config;
    TPictureCatalog Catalog;
    TRecordingImage Image;
    qint64 Now = 0;

    TFadeFixture(const QString& gfx, const QImage& placeholder)
        : Catalog(gfx, FakeLibrary, &Config, placeholder)
    {
        Catalog.Clock = [this] { return Now; };
        Image.resize(321, 377);
        Image.show();
    }
};

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void initTestCase();
    void fileNames();
    void composedNamesFollowTheConfiguration();
    void badFiles_data();
    void badFiles();
    void pngFiles_data();
    void pngFiles();
    void libraryPictures();
    void fadePacedByTheClock();
    void immediateSwitch();
    void newRequestEndsARunningFade();
    void fadeStartsFromWhatTheImageShows();
    void emptyPictureIsTheFadeBackground();
    void liftFadeOnEveryScreen_data();
    void liftFadeOnEveryScreen();
    void paintPictureFramesInWhite();
    void manyFadesKeepTheirMemory();
    void picturesKeptWhileTheirStepAsks();
    void shippedPicturesDecodeAsQtDoes();
    void redBlueSwapAtEveryWidth();

private:
    QTemporaryDir Gfx;
    QImage Placeholder = Plain(QColor(200, 0, 200));
    void Write(const QString& name, const QByteArray& bytes);
};

void TestPictures::Write(const QString& name, const QByteArray& bytes)
{
    QFile f(Gfx.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestPictures::initTestCase()
{
    Write("lumbra_ml.bmp", Bmp(Plain(Qt::red, {321, 345})));
    Write("lumbra_hl.bmp", Bmp(Plain(Qt::green, {321, 345})));
    Write("pumora-vario-tec-mit-kuehler.bmp", Bmp(Plain(Qt::blue, {321, 345})));
    Write("vakuumempty.bmp", Bmp(Plain(Qt::yellow, {321, 345})));
    Write("empty.bmp", Bmp(Plain(QColor(1, 2, 3))));
    Write("schild.bmp", Bmp(Plain(Qt::black)));
    Write("haube.bmp", Bmp(Plain(Qt::white)));
}

void TestPictures::fileNames()
{
    const TKolmaris config;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    const QList<QPair<int, QString>> names = {
        {1, ".bmp"}, {2, "kasto_hl.bmp"}, {3, "lumbra_ml.bmp"}, {4, "orvex_ml.bmp"}, {5, ".bmp"},
        {38, "Frigon.bmp"}, {39, "Frigon_mini.bmp"}, {40, "ventil.bmp"}, {41, "regulon_automatic.bmp"},
        {42, "sensari_t.bmp"}, {44, "Pumora_valve_tec.bmp"}, {45, "Pumora_vario_control.bmp"},
        {46, "Pumora_vario_tec.bmp"}, {47, "fernbedienung.bmp"}, {48, "fuehler.bmp"}, {49, "bremse.bmp"},
        {50, "platte.bmp"}, {51, "haube.bmp"}, {52, "schild.bmp"}, {53, "empty.bmp"}, {54, "Hintergrund.bmp"},
        {55, "Kondensatkuehler_PumoraValve.bmp"}, {56, "Kondensatkuehler_PumoraValveTec.bmp"},
        {57, "Kondensatkuehler_PumoraVario.bmp"}, {58, "Kondensatkuehler_PumoraVarioTec.bmp"},
        {59, "ventil_woulff.bmp"}, {60, "schlauch.bmp"}, {61, "heizbad.bmp"}, {62, "handregler.bmp"},
        {63, "switchbox.bmp"}, {64, "lumbra_hl.bmp"}, {66, "lumbra_hl.bmp"}, {67, "vakuumempty.bmp"},
        {69, "vakuumempty.bmp"}};
    for (const auto& [number, name] : names)
        QCOMPARE(TPictureCatalogProbe(catalog).FileName(static_cast<std::uint8_t>(number)), name);
    for (int number : {0, 6, 27, 28, 34, 35, 37, 43, 70, 255})
        QVERIFY(TPictureCatalogProbe(catalog).FileName(static_cast<std::uint8_t>(number)).isEmpty());
}

void TestPictures::composedNamesFollowTheConfiguration()
{
    TKolmaris config;
    config.Lift = 1;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    QCOMPARE(catalog.GetPicture(64).pixelColor(0, 0), QColor(Qt::red));
    config.Lift = 0;
    QCOMPARE(catalog.GetPicture(64).pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(catalog.GetPicture(68).pixelColor(0, 0), QColor(Qt::yellow));
    config.Pump = 4;
    config.CondensateCooler = true;
    QCOMPARE(catalog.GetPicture(68).pixelColor(0, 0), QColor(Qt::blue));
    // Model pictures 1 and 5 name no file: the placeholder.
    QCOMPARE(catalog.GetPicture(1), Placeholder);
    QCOMPARE(catalog.GetPicture(2), Placeholder);
    QCOMPARE(catalog.GetPicture(53).pixelColor(5, 5), QColor(1, 2, 3));
    QCOMPARE(catalog.GetPicture(53).format(), QImage::Format_RGB888);
}

void TestPictures::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Bmp(Plain(Qt::cyan));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated header") << good.left(20);
    QTest::newRow("truncated pixels") << good.left(good.size() / 2);
    QTest::newRow("not a bitmap") << QByteArray("GIF89a this is something else entirely");
    QTest::newRow("png with a bmp name") << SavedByQt(Plain(Qt::cyan), "PNG");

    // A header that claims a picture of 60000 x 60000 pixels (10 GB), with hardly any data.
    QByteArray huge = good.left(54);
    const auto put32 = [&](int offset, qint32 value) {
        for (int i = 0; i < 4; ++i)
            huge[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put32(18, 60000);
    put32(22, 60000);
    QTest::newRow("enormous dimensions") << huge;
    put32(18, 20000);
    put32(22, 3);
    QTest::newRow("wider than a picture may be") << huge;
    put32(18, 3000);
    put32(22, 2000000000);
    QTest::newRow("a size that overflows when computed") << huge;
}

void TestPictures::badFiles()
{
    QFETCH(QByteArray, bytes);
    Write("fuehler.bmp", bytes);
    TKolmaris config;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    QCOMPARE(catalog.GetPicture(48), Placeholder);
    // A missing file too.
    QCOMPARE(catalog.GetPicture(49), Placeholder);
}

void TestPictures::pngFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected"); // null: the file is unreadable
    const QSize size(29, 7);
    const QImage varied = Varied(size);
    const QByteArray rows = FilteredRows(varied, {0});
    const QByteArray good = Png(size, Deflated(rows));
    QTest::newRow("as the generator writes") << good << varied;
    QTest::newRow("every filter") << Png(size, Deflated(FilteredRows(varied, {0, 1, 2, 3, 4}))) << varied;
    QTest::newRow("data in two chunks") << [&] {
        const QByteArray deflated = Deflated(rows);
        const qsizetype at = good.indexOf("IDAT") - 4;
        return good.left(at) + Chunk("IDAT", deflated.left(40)) + Chunk("IDAT", deflated.mid(40)) + Chunk("IEND", {});
    }() << varied;
    // Other kinds go through Qt's reader.
    QImage translucent = varied.convertToFormat(QImage::Format_ARGB32);
    translucent.setPixel(3, 3, qRgba(10, 20, 30, 40));
    for (const QImage& other : {translucent, varied.convertToFormat(QImage::Format_Indexed8), varied.convertToFormat(QImage::Format_Grayscale16)}) {
        const QByteArray bytes = SavedByQt(other, "PNG");
        QTest::addRow("through Qt's reader, %d bits", other.depth()) << bytes
            << QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB888);
    }

    QTest::newRow("empty") << QByteArray() << QImage();
    QTest::newRow("a bitmap named .png") << Bmp(varied) << QImage();
    QTest::newRow("cut short in the image data") << good.left(good.indexOf("IDAT") + 30) << QImage();
    QTest::newRow("image data altered") << [&] {
        QByteArray bytes = good;
        bytes[bytes.indexOf("IDAT") + 20] ^= 0x10;
        return bytes;
    }() << QImage();
    QTest::newRow("header checksum wrong") << [&] {
        QByteArray bytes = good;
        bytes[29] ^= 0x01;
        return bytes;
    }() << QImage();
    QTest::newRow("an unknown filter") << Png(size, Deflated(FilteredRows(varied, {0, 5}))) << QImage();
    QTest::newRow("fewer rows than the header says") << Png({29, 8}, Deflated(rows)) << QImage();
    QTest::newRow("more image data than rows") << Png({29, 6}, Deflated(rows)) << QImage();
    QTest::newRow("image data without its end") << Png(size, Deflated(rows).chopped(4)) << QImage();
    QTest::newRow("wider than a picture may be") << Png({5000, 1}, Deflated(QByteArray(1 + 5000 * 3, '\0'))) << QImage();
    // A few kilobytes that inflate to many megabytes behind a header of four rows.
    QTest::newRow("data that inflates without end") << Png({4, 4}, Deflated(QByteArray(32 << 20, '\0'))) << QImage();
}

// The pictures at twice the size: the generator's kind of PNG inflated by the program itself,
// exactly; any other kind through Qt's reader; a broken or cut file never half shown.
void TestPictures::pngFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    Write("picture@2x.png", bytes);
    const QImage read = TPictureCatalog::ReadPictureFile(Gfx.filePath("picture@2x.png"));
    QCOMPARE(read.isNull(), expected.isNull());
    if (!expected.isNull()) {
        QCOMPARE(read.format(), QImage::Format_RGB888);
        QCOMPARE(read, expected);
    }
}

void TestPictures::libraryPictures()
{
    TKolmaris config;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    QCOMPARE(catalog.GetPicture(34).pixelColor(0, 0), QColor(128, 128, 128));
    QCOMPARE(catalog.GetPicture(6).size(), QSize(261, 377));
    QVERIFY(catalog.GetPicture(35).isNull());
    QVERIFY(catalog.GetPicture(200).isNull());

    // A number the library does not serve draws nothing; the image keeps what it showed.
    TImage image;
    image.resize(321, 377);
    catalog.ShowPictureFaded(34, &image, 1);
    catalog.ShowPictureFaded(35, &image, 1);
    QCOMPARE(image.Picture().pixelColor(10, 10), QColor(128, 128, 128));
    QCOMPARE(TPictureCatalogProbe(catalog).LastPictureId(), 35);

    TPictureCatalog withoutLibrary(Gfx.path(), nullptr, &config, Placeholder);
    QVERIFY(withoutLibrary.GetPicture(34).isNull());
}

void TestPictures::fadePacedByTheClock()
{
    FadeSteps = 10; // 20 ms a blend step
    TFadeFixture f(Gfx.path(), Placeholder);
    QVERIFY(QTest::qWaitForWindowExposed(&f.Image));
    QList<int> requests;
    f.Catalog.OnShow = [&](std::uint8_t n, TImage*, int steps) { requests << n << steps; };
    f.Catalog.ShowPictureFaded(52, &f.Image, 1); // black
    QTRY_COMPARE(f.Image.Shown.last(), Grey(0));
    f.Image.Shown.clear();
    QSignalSpy finished(&f.Image, &TImage::FadeFinished);

    f.Catalog.ShowPictureFaded(51, &f.Image, 4); // to white, 80 ms
    QCOMPARE(TPictureCatalog::FadeDuration(4), 80);
    QVERIFY(f.Image.Fading());
    QCOMPARE(TPictureCatalogProbe(f.Catalog).LastPictureId(), 51);
    // Each pass is shown from its start until the next one: weights 8, 16, 24, then the new picture.
    for (const auto& [at, level] : QList<QPair<qint64, int>>{{19, 0}, {20, 63}, {45, 127}, {60, 191}, {79, 191}}) {
        f.Now = at;
        QTRY_COMPARE(f.Image.Picture().pixel(5, 5), Grey(level));
    }
    QVERIFY(f.Image.Fading());
    QVERIFY(finished.isEmpty());
    f.Now = 80;
    QTRY_VERIFY(!f.Image.Fading());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(f.Image.Picture(), f.Catalog.GetPicture(51));
    QTRY_COMPARE(f.Image.Shown, (QList<QRgb>{Grey(0), Grey(63), Grey(127), Grey(191), Grey(255)}));
    QCOMPARE(requests, (QList<int>{52, 1, 51, 4}));

    // A clock that jumps, as on a machine too slow for every frame: the pass due now, and the
    // end is never skipped.
    f.Image.Shown.clear();
    f.Now = 1000;
    f.Catalog.ShowPictureFaded(52, &f.Image, 4);
    f.Now = 1050;
    QTRY_COMPARE(f.Image.Picture().pixel(5, 5), Grey(127)); // weight 16 towards black
    f.Now = 5000;
    QTRY_VERIFY(!f.Image.Fading());
    QCOMPARE(f.Image.Picture().pixel(5, 5), Grey(0));
    QTRY_COMPARE(f.Image.Shown.last(), Grey(0));
}

void TestPictures::immediateSwitch()
{
    TFadeFixture f(Gfx.path(), Placeholder);
    QSignalSpy finished(&f.Image, &TImage::FadeFinished);
    f.Catalog.ShowPictureFaded(52, &f.Image, 1);
    QCOMPARE(f.Image.Picture().pixel(5, 5), Grey(0));
    f.Catalog.ShowPictureFaded(51, &f.Image, 1);
    // No clock, no event loop: the new picture is there at once.
    QCOMPARE(f.Image.Picture().pixel(5, 5), Grey(255));
    QVERIFY(!f.Image.Fading());
    QVERIFY(finished.isEmpty());
    QCOMPARE(TPictureCatalogProbe(f.Catalog).LastPictureId(), 51);
}

void TestPictures::newRequestEndsARunningFade()
{
    FadeSteps = 10;
    TFadeFixture f(Gfx.path(), Placeholder);
    TImage other;
    other.resize(321, 377);
    other.show();
    f.Catalog.ShowPictureFaded(52, &f.Image, 1);
    f.Catalog.ShowPictureFaded(51, &f.Image, 21);
    f.Now = 220; // pass 11 of 21: weight 16
    QTRY_COMPARE(f.Image.Picture().pixel(5, 5), Grey(127));

    // A request for another image ends the fade with its new picture, not a blend.
    f.Catalog.ShowPictureFaded(34, &other, 1);
    QVERIFY(!f.Image.Fading());
    QCOMPARE(f.Image.Picture(), f.Catalog.GetPicture(51));
    QCOMPARE(other.Picture().pixel(5, 5), Grey(128));

    // A fade whose image is hidden ends at once: no half-blended picture waits for it.
    f.Catalog.ShowPictureFaded(52, &f.Image, 21);
    f.Image.hide();
    f.Now = 300;
    QTRY_VERIFY(!f.Image.Fading());
    QCOMPARE(f.Image.Picture().pixel(5, 5), Grey(0));
}

void TestPictures::fadeStartsFromWhatTheImageShows()
{
    FadeSteps = 10;
    TFadeFixture f(Gfx.path(), Placeholder);
    // An earlier fade leaves black and white in the work bitmaps.
    f.Catalog.ShowPictureFaded(52, &f.Image, 1);
    f.Catalog.ShowPictureFaded(51, &f.Image, 2);
    f.Catalog.FinishFade();
    // From a picture the library lacks, the fade starts from what the image shows (red here),
    // not from what an earlier fade left behind.
    TPictureCatalogProbe(f.Catalog).LastPictureId() = 35;
    f.Image.Picture().fill(Qt::red);
    f.Catalog.ShowPictureFaded(52, &f.Image, 2);
    QCOMPARE(f.Image.Picture().pixelColor(5, 5), QColor(Qt::red));
    f.Now = 20;
    QTRY_COMPARE(f.Image.Picture().pixelColor(5, 5), QColor(127, 0, 0));
    // To a picture the library lacks there is nothing to fade to: the old picture stays.
    f.Catalog.FinishFade();
    f.Catalog.ShowPictureFaded(35, &f.Image, 21);
    QVERIFY(!f.Image.Fading());
    QCOMPARE(f.Image.Picture().pixel(5, 5), Grey(0));
}

void TestPictures::emptyPictureIsTheFadeBackground()
{
    TKolmaris config;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    TImage background;
    background.resize(775, 540);
    QImage painted = Plain(QColor(90, 90, 90), {775, 540});
    QPainter(&painted).fillRect(QRect(385, 89, 321, 377), QColor(240, 241, 242));
    background.SetPicture(painted);
    TImage fadeImage;
    fadeImage.resize(330, 380);
    catalog.Calibrate(&fadeImage, &background, QRect(385, 89, 321, 377));
    QCOMPARE(TPictureCatalogProbe(catalog).LastPictureId(), 34);
    QVERIFY(FadeSteps >= 10 && FadeSteps <= 16);
    // The region behind the pictures at the top-left corner, the rest the plain background, as
    // far as the fade image reaches: no picture shows more of it.
    const QImage& fadeBackground = catalog.FadeBackground();
    QCOMPARE(fadeBackground.size(), QSize(330, 380));
    QCOMPARE(fadeBackground.pixelColor(0, 0), QColor(240, 241, 242));
    QCOMPARE(fadeBackground.pixelColor(320, 376), QColor(240, 241, 242));
    QCOMPARE(fadeBackground.pixelColor(325, 378), QColor(90, 90, 90));
    QCOMPARE(fadeImage.Picture().pixelColor(0, 0), QColor(240, 241, 242));

    // 53 shows the fade background in a transition, though GetPicture loads "empty.bmp".
    TImage image;
    image.resize(321, 377);
    catalog.ShowPictureFaded(53, &image, 1);
    QCOMPARE(image.Picture().pixelColor(10, 10), QColor(240, 241, 242));
    QCOMPARE(catalog.GetPicture(53).pixelColor(10, 10), QColor(1, 2, 3));
    // And a transition away from 53 starts from it.
    catalog.ShowPictureFaded(52, &image, 2);
    QCOMPARE(image.Picture().pixelColor(10, 10), QColor(Qt::black));
}

void TestPictures::liftFadeOnEveryScreen_data()
{
    QTest::addColumn<double>("refreshRate");
    QTest::addColumn<int>("steps");
    QTest::newRow("unknown") << 0.0 << 12;
    QTest::newRow("30 Hz") << 30.0 << 10;
    QTest::newRow("50 Hz") << 50.0 << 10;
    QTest::newRow("59.94 Hz") << 59.94 << 12;
    QTest::newRow("60 Hz") << 60.0 << 12;
    QTest::newRow("75 Hz") << 75.0 << 15;
    QTest::newRow("144 Hz") << 144.0 << 16;
    QTest::newRow("240 Hz") << 240.0 << 16;
}

void TestPictures::liftFadeOnEveryScreen()
{
    QFETCH(double, refreshRate);
    QTEST(TPictureCatalog::FadeStepsFor(refreshRate), "steps");
    // The lift's fade of 2 x FadeSteps + 1 blend steps lasts 0.4 s within 10 % and shows at
    // least 20 distinct blends.
    FadeSteps = TPictureCatalog::FadeStepsFor(refreshRate);
    const int blendSteps = 2 * FadeSteps + 1;
    QVERIFY(qAbs(TPictureCatalog::FadeDuration(blendSteps) - 400) <= 40);
    QSet<int> weights;
    for (int i = 0; i <= blendSteps; ++i)
        weights << i * 32 / blendSteps;
    QVERIFY(weights.size() >= 20);
}

void TestPictures::paintPictureFramesInWhite()
{
    TKolmaris config;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    TImage image;
    image.resize(400, 400);
    image.Picture().fill(Qt::red);
    catalog.PaintPicture(&image, 52); // black, 321 x 377
    QCOMPARE(image.Picture().pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.Picture().pixelColor(320, 200), QColor(Qt::white));
    QCOMPARE(image.Picture().pixelColor(100, 376), QColor(Qt::white));
    QCOMPARE(image.Picture().pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(image.Picture().pixelColor(321, 10), QColor(Qt::red));
    catalog.PaintPicture(&image, 35); // nothing
    QCOMPARE(image.Picture().pixelColor(1, 1), QColor(Qt::black));
}

void TestPictures::manyFadesKeepTheirMemory()
{
    TKolmaris config;
    TPictureCatalog catalog(Gfx.path(), FakeLibrary, &config, Placeholder);
    // A clock that stands still and an image on screen: each fade runs until the next request ends it.
    catalog.Clock = [] { return qint64(0); };
    TImage image;
    image.resize(321, 377);
    image.show();
    // Lumbra with and without motor lift, and the fade background; each request ends the fade
    // before it.
    const auto fade = [&](int i) {
        config.Lift = static_cast<std::uint8_t>(i % 2);
        const auto number = static_cast<std::uint8_t>(i % 3 == 0 ? 53 : 64 + i % 3);
        catalog.ShowPictureFaded(number, &image, 3);
        return number;
    };
    // Every picture of the loop loaded once and the work bitmaps made before measuring.
    for (int i = 0; i < 6; ++i)
        fade(i);
    config.Lift = 1;
    const qint64 lumbra = catalog.GetPicture(64).cacheKey();
    const std::size_t heap = HeapInUse();
    std::uint8_t last = 0;
    for (int i = 0; i < 3000; ++i)
        last = fade(i);

    // Nothing kept per fade: the cache holds the pictures first loaded, and the heap has not grown
    // by as much as a few pictures (3000 fades keeping one copy each would be a gigabyte).
    QCOMPARE(catalog.GetPicture(64).cacheKey(), lumbra);
    QCOMPARE(catalog.GetPicture(64).pixelColor(0, 0), QColor(Qt::red));
    const std::size_t picture = 321 * 377 * 4;
    QVERIFY2(HeapInUse() <= heap + 4 * picture,
             qPrintable(QString("the heap grew by %1 bytes").arg(qint64(HeapInUse()) - qint64(heap))));
    // One fade runs, toward the last picture asked for, and ends showing it.
    QVERIFY(catalog.Fading());
    QCOMPARE(TPictureCatalogProbe(catalog).LastPictureId(), last);
    catalog.FinishFade();
    QVERIFY(!catalog.Fading());
    TImage expected;
    expected.resize(321, 377);
    expected.Draw(catalog.GetPicture(last));
    QCOMPARE(image.Picture(), expected.Picture());
}

// What a step shows stays decoded while it asks for pictures; once another step shows one, what
// only earlier steps asked for goes, and comes back the same when asked for again. An image shows
// the kept picture itself, and a fade blends into a copy of its own, never into a kept picture.
void TestPictures::picturesKeptWhileTheirStepAsks()
{
    FadeSteps = 10;
    TFadeFixture f(Gfx.path(), Placeholder);
    const int first = 0, second = 0; // two steps, told apart by their addresses
    const qint64 item = Plain(Qt::black).sizeInBytes(), lift = Plain(Qt::black, {261, 377}).sizeInBytes();
    // The first step animates: black, the library's dark picture, black again.
    for (const int number : {52, 6, 52, 6, 52})
        f.Catalog.ShowPictureFaded(static_cast<std::uint8_t>(number), &f.Image, 1, &first);
    const qint64 black = f.Catalog.GetPicture(52).cacheKey(), dark = f.Catalog.GetPicture(6).cacheKey();
    QCOMPARE(TPictureCatalogProbe(f.Catalog).KeptBytes(), item + lift);
    QCOMPARE(f.Image.Picture().cacheKey(), black);

    // The second step fades from black to white: both stay, the dark picture goes.
    f.Catalog.ShowPictureFaded(51, &f.Image, 4, &second);
    QCOMPARE(TPictureCatalogProbe(f.Catalog).KeptBytes(), 2 * item);
    f.Now = 40;
    QTRY_COMPARE(f.Image.Picture().pixel(5, 5), Grey(127));
    QCOMPARE(f.Catalog.GetPicture(52).pixel(5, 5), Grey(0));
    QCOMPARE(f.Catalog.GetPicture(52).cacheKey(), black);
    f.Now = 100;
    QTRY_VERIFY(!f.Image.Fading());
    QCOMPARE(f.Catalog.GetPicture(51).pixel(5, 5), Grey(255));
    QCOMPARE(f.Image.Picture().cacheKey(), f.Catalog.GetPicture(51).cacheKey());

    // Back to the first step, switching at once: its picture decoded anew, the same pixels; black
    // and white, which only the second step asked for, go.
    f.Catalog.ShowPictureFaded(6, &f.Image, 1, &first);
    QCOMPARE(TPictureCatalogProbe(f.Catalog).KeptBytes(), lift);
    QVERIFY(f.Catalog.GetPicture(6).cacheKey() != dark);
    QCOMPARE(f.Catalog.GetPicture(6), Plain(QColor(10, 20, 30), {261, 377}));
}

void TestPictures::shippedPicturesDecodeAsQtDoes()
{
    // Every shipped picture, and a top-down one, read as Qt's own decoder reads it.
    const QDir gfx(BuiltAppDir() + "/gfx");
    QStringList names = gfx.entryList({"*.bmp"});
    QVERIFY(names.size() > 40);
    QImage topDown(7, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            topDown.setPixelColor(x, y, QColor(x * 30, y * 80, 200 - x * y));
    QByteArray bytes = Bmp(topDown);
    // Turn the bottom-up file upside down: negative height, rows in reverse.
    const int offset = 54, stride = 24;
    QByteArray rows = bytes.mid(offset);
    QByteArray flipped;
    for (int y = 2; y >= 0; --y)
        flipped += rows.mid(y * stride, stride);
    bytes = bytes.left(offset) + flipped;
    const qint32 negative = -3;
    std::memcpy(bytes.data() + 22, &negative, 4);
    Write("topdown.bmp", bytes);

    TKolmaris config;
    TPictureCatalog shipped(gfx.path(), FakeLibrary, &config, Placeholder);
    for (const QString& name : names) {
        // The pixels only: Qt's reader also takes a device pixel ratio from an "@2x" name.
        QImage expected = QImage(gfx.filePath(name), "BMP").convertToFormat(QImage::Format_RGB888);
        QImage loaded = TPictureCatalogProbe(shipped).Load(name);
        expected.setDevicePixelRatio(1);
        loaded.setDevicePixelRatio(1);
        QCOMPARE(loaded, expected);
    }
    TPictureCatalog local(Gfx.path(), FakeLibrary, &config, Placeholder);
    QCOMPARE(TPictureCatalogProbe(local).Load("topdown.bmp"), topDown);
}

void TestPictures::redBlueSwapAtEveryWidth()
{
    // The vector kernel against the byte-by-byte one at every width of its passes and their
    // tails, at every alignment; the bytes after the last pixel stay untouched.
    std::vector<unsigned char> source(3 * 70 + 8), expected(source.size()), actual(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i * 37 + 11);
    for (std::size_t pixels = 0; pixels <= 64; ++pixels) {
        for (std::size_t from = 0; from < 4; ++from) {
            for (std::size_t to = 0; to < 4; ++to) {
                std::fill(expected.begin(), expected.end(), 0xA5);
                std::fill(actual.begin(), actual.end(), 0xA5);
                Bitmap::SwapRedBlueScalar(source.data() + from, expected.data() + to, pixels);
                Bitmap::SwapRedBlue(source.data() + from, actual.data() + to, pixels);
                QVERIFY2(actual == expected, qPrintable(QString("%1 pixels, offsets %2, %3").arg(pixels).arg(from).arg(to)));
            }
        }
    }
    const unsigned char pixel[3] = {1, 2, 3};
    unsigned char swapped[3] = {};
    Bitmap::SwapRedBlueScalar(pixel, swapped, 1);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(swapped), 3), QByteArray("\x03\x02\x01"));
}

ROTA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
