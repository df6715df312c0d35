// The pictures the build generates: the picture folder beside the executable, the picture
// library and the program's design resources, checked as the program will read them. Every
// picture also comes at twice its size for high-density screens.

#include "TestSupport.h"
#include "UPictures.h"
#include "UProgramIcon.h"

#include <QTest>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibrary>

#include <vector>

namespace {

using BitmapFunction = const unsigned char* (*)(unsigned char, unsigned int*);
using CopyFunction = unsigned int (*)(unsigned char, unsigned int, unsigned char*, unsigned int);

const QRgb Transparent = qRgb(112, 175, 216);

QString AppDir()
{
    return QStringLiteral(ROTA_APP_DIR);
}

QString LibraryFile(const QString& dir, const QString& name)
{
#if defined(Q_OS_WIN)
    return dir + QLatin1Char('/') + name + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return dir + QStringLiteral("/lib") + name + QStringLiteral(".dylib");
#else
    return dir + QStringLiteral("/lib") + name + QStringLiteral(".so");
#endif
}

quint32 Read32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

quint16 Read16(const QByteArray& bytes, int at)
{
    return static_cast<quint16>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Empty when the bytes are a bottom-up 24-bit BI_RGB bitmap with BITMAPINFOHEADER of the
// given size whose pixel rows fit in the file; otherwise what is wrong.
QString BitmapProblem(const QByteArray& bytes, const QSize& size)
{
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return QStringLiteral("not a bitmap file");
    if (Read32(bytes, 14) != 40)
        return QStringLiteral("header size %1, not BITMAPINFOHEADER").arg(Read32(bytes, 14));
    const auto width = static_cast<qint32>(Read32(bytes, 18));
    const auto height = static_cast<qint32>(Read32(bytes, 22));
    if (width != size.width() || height != size.height())
        return QStringLiteral("%1 x %2 (rows bottom-up means a positive height)").arg(width).arg(height);
    if (Read16(bytes, 28) != 24 || Read32(bytes, 30) != 0)
        return QStringLiteral("%1 bits per pixel, compression %2").arg(Read16(bytes, 28)).arg(Read32(bytes, 30));
    const qint64 rowBytes = (qint64{width} * 3 + 3) / 4 * 4;
    if (Read32(bytes, 10) + rowBytes * height > qint64{bytes.size()})
        return QStringLiteral("pixel rows run past the end of the file");
    if (Read32(bytes, 2) != static_cast<quint32>(bytes.size()))
        return QStringLiteral("file size field %1, file has %2").arg(Read32(bytes, 2)).arg(bytes.size());
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.size() != size)
        return QStringLiteral("Qt reads it as %1 x %2").arg(image.width()).arg(image.height());
    return {};
}

QImage LoadGfx(const QString& name)
{
    return QImage(AppDir() + QStringLiteral("/gfx/") + name).convertToFormat(QImage::Format_RGB32);
}

// "NAME@2x.bmp" for "NAME.bmp", as Qt names high-density partners.
QString Doubled(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// The picture folder's partner: "NAME@2x.png" for "NAME.bmp".
QString DoubledFile(const QString& name)
{
    return TPictureCatalog::DoubledName(name);
}

quint32 ReadBig32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Empty when the bytes are a PNG file of the given size in the form the program inflates
// itself (eight-bit RGB, not interlaced) and Qt's reader reads the same pixels as the program;
// otherwise what is wrong.
QString PngProblem(const QString& path, const QByteArray& bytes, const QSize& size)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.size() < 33 || bytes.mid(12, 4) != "IHDR")
        return QStringLiteral("not a PNG file");
    const QSize stored(static_cast<int>(ReadBig32(bytes, 16)), static_cast<int>(ReadBig32(bytes, 20)));
    if (stored != size)
        return QStringLiteral("%1 x %2").arg(stored.width()).arg(stored.height());
    if (bytes[24] != 8 || bytes[25] != 2 || bytes[28] != 0)
        return QStringLiteral("depth %1, colour type %2, interlace %3").arg(int(bytes[24])).arg(int(bytes[25])).arg(int(bytes[28]));
    QImage byQt = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB888);
    if (byQt.isNull())
        return QStringLiteral("Qt does not read it");
    byQt.setDevicePixelRatio(1);
    if (TPictureCatalog::ReadPictureFile(path) != byQt)
        return QStringLiteral("the program reads other pixels than Qt");
    return {};
}

QImage FromBytes(const unsigned char* bytes, unsigned int size)
{
    return QImage::fromData(bytes, static_cast<int>(size), "BMP").convertToFormat(QImage::Format_RGB32);
}

// Mean absolute difference per channel of two equally sized pictures.
double Difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(la[x]) - qRed(lb[x])) + std::abs(qGreen(la[x]) - qGreen(lb[x])) +
                   std::abs(qBlue(la[x]) - qBlue(lb[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

// Empty when the picture at twice the size is the same drawing as the one at its size: scaled
// down it looks like it. The generated pairs differ by less than one level on average; a
// shifted, resized or wrong drawing differs by several.
QString PartnerProblem(const QImage& one, const QImage& two)
{
    if (two.size() != one.size() * 2)
        return QStringLiteral("twice the size is %1 x %2").arg(two.width()).arg(two.height());
    const double down = Difference(two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), one);
    if (down > 2.0)
        return QStringLiteral("scaled down it differs by %1 levels on average").arg(down);
    return {};
}

struct Served {
    int first, last;
    QSize size;
};

const Served LibraryPictures[] = {
    {0, 0, {321, 377}},   {6, 27, {261, 377}},  {28, 34, {321, 377}},
    {36, 37, {321, 377}}, {43, 43, {321, 377}},
};

} // namespace

class TestPicturesGenerated : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VerifyNoWindowsLeft(); }
    void initTestCase();

    void pictureFolder_data();
    void pictureFolder();
    void overlaysAreTransparentAroundTheValve_data();
    void overlaysAreTransparentAroundTheValve();
    void captionBandStaysFree_data();
    void captionBandStaysFree();

    void libraryServesItsNumbers();
    void libraryServesNothingElse();
    void liftAnimationLoopsWithoutAJump();
    void libraryWithoutBitmap();

    void designResource();
    void windowIcon();
    void windowsIcon();
    void contactSheet();

private:
    QLibrary m_library;
    BitmapFunction m_bitmap = nullptr;
    BitmapFunction m_bitmap2x = nullptr; // the same numbers at twice the size
    CopyFunction m_copy = nullptr;       // either, into the caller's memory
};

void TestPicturesGenerated::initTestCase()
{
    m_library.setFileName(LibraryFile(AppDir(), QStringLiteral("ZirUvav")));
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    m_bitmap = reinterpret_cast<BitmapFunction>(m_library.resolve("Bitmap"));
    m_bitmap2x = reinterpret_cast<BitmapFunction>(m_library.resolve("Bitmap2x"));
    m_copy = reinterpret_cast<CopyFunction>(m_library.resolve("CopyBitmap"));
    QVERIFY(m_bitmap);
    QVERIFY(m_bitmap2x);
    QVERIFY(m_copy);
}

void TestPicturesGenerated::pictureFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize model(321, 345), item(321, 377);
    for (const char* name :
         {"kasto_hl.bmp", "lumbra_hl.bmp", "lumbra_ml.bmp", "orvex_hl.bmp", "orvex_ml.bmp", "pumora-valve-control.bmp",
          "pumora-valve-contr-mit-kuehler.bmp", "pumora-valve-tec.bmp", "pumora-valve-tec-mit-kuehler.bmp",
          "pumora-vario-control.bmp", "pumora-vario-contr-mit-kuehler.bmp", "pumora-vario-tec.bmp",
          "pumora-vario-tec-mit-kuehler.bmp", "vakuumempty.bmp", "vakuumventil.bmp", "vakuumventil-woulffsche-fl.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name) << model;
    for (const char* name :
         {"Frigon.bmp", "Frigon_mini.bmp", "ventil.bmp", "regulon_automatic.bmp", "sensari_t.bmp", "Pumora_valve_tec.bmp",
          "Pumora_vario_control.bmp", "Pumora_vario_tec.bmp", "fernbedienung.bmp", "fuehler.bmp", "bremse.bmp",
          "platte.bmp", "haube.bmp", "schild.bmp", "empty.bmp", "Kondensatkuehler_PumoraValve.bmp",
          "Kondensatkuehler_PumoraValveTec.bmp", "Kondensatkuehler_PumoraVario.bmp", "Kondensatkuehler_PumoraVarioTec.bmp",
          "ventil_woulff.bmp", "schlauch.bmp", "heizbad.bmp", "handregler.bmp", "switchbox.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name) << item;
    QTest::newRow("Hintergrund.bmp") << QStringLiteral("Hintergrund.bmp") << QSize(775, 540);
}

// Names are case-sensitive on Linux, so the exact name must exist.
void TestPicturesGenerated::pictureFolder()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFile bitmap(AppDir() + QStringLiteral("/gfx/") + name);
    QVERIFY2(bitmap.open(QIODevice::ReadOnly), qPrintable(bitmap.fileName()));
    QString problem = BitmapProblem(bitmap.readAll(), size);
    QVERIFY2(problem.isEmpty(), qPrintable(name + QStringLiteral(": ") + problem));
    QFile png(AppDir() + QStringLiteral("/gfx/") + DoubledFile(name));
    QVERIFY2(png.open(QIODevice::ReadOnly), qPrintable(png.fileName()));
    problem = PngProblem(png.fileName(), png.readAll(), size * 2);
    QVERIFY2(problem.isEmpty(), qPrintable(png.fileName() + QStringLiteral(": ") + problem));
    problem = PartnerProblem(LoadGfx(name), LoadGfx(DoubledFile(name)));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPicturesGenerated::overlaysAreTransparentAroundTheValve_data()
{
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        QTest::addRow("valve %dx", scale) << QStringLiteral("vakuumventil.bmp") << scale;
        QTest::addRow("valve with Woulff bottle %dx", scale) << QStringLiteral("vakuumventil-woulffsche-fl.bmp") << scale;
    }
}

// The summary lays the overlay over every vacuum picture pixel by pixel, so the valve must
// land where no pump picture has drawn anything: there each pump picture still shows the
// stage of the empty vacuum picture (its floor shadows may reach in faintly).
void TestPicturesGenerated::overlaysAreTransparentAroundTheValve()
{
    QFETCH(QString, overlay);
    QFETCH(int, scale);
    const auto load = [scale](const QString& name) { return LoadGfx(scale == 1 ? name : DoubledFile(name)); };
    const QImage valve = load(overlay);
    QCOMPARE(valve.size(), QSize(321, 345) * scale);
    int transparent = 0, drawn = 0;
    for (int y = 0; y < valve.height(); ++y)
        for (int x = 0; x < valve.width(); ++x)
            (valve.pixel(x, y) == Transparent ? transparent : drawn)++;
    QVERIFY(drawn > 2000 * scale * scale);
    QVERIFY(transparent > valve.width() * valve.height() / 2);
    // The corners are background, so nothing of the valve reaches the pictures' edges there.
    for (const QPoint& corner : {QPoint(valve.width() - 1, 0), QPoint(valve.width() - 1, valve.height() - 1), QPoint(0, 0)})
        QCOMPARE(valve.pixel(corner), Transparent);

    // At twice the size the valve covers the same place: a pixel is drawn at its size where
    // its four pixels at twice the size are, but for the soft edge of the drawing.
    if (scale == 2) {
        const QImage small = LoadGfx(overlay);
        int differing = 0, drawnSmall = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                const bool drawnHere = small.pixel(x, y) != Transparent;
                int drawnThere = 0;
                for (int dy : {0, 1})
                    for (int dx : {0, 1})
                        drawnThere += valve.pixel(2 * x + dx, 2 * y + dy) != Transparent;
                drawnSmall += drawnHere;
                differing += drawnHere ? drawnThere == 0 : drawnThere == 4;
            }
        }
        QVERIFY2(differing < drawnSmall / 100, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(drawnSmall)));
    }

    const QImage empty = load(QStringLiteral("vakuumempty.bmp"));
    for (const char* pump : {"pumora-valve-control.bmp", "pumora-valve-contr-mit-kuehler.bmp", "pumora-valve-tec.bmp",
                             "pumora-valve-tec-mit-kuehler.bmp", "pumora-vario-control.bmp",
                             "pumora-vario-contr-mit-kuehler.bmp", "pumora-vario-tec.bmp",
                             "pumora-vario-tec-mit-kuehler.bmp"}) {
        const QImage picture = load(QString::fromLatin1(pump));
        int covered = 0;
        for (int y = 0; y < valve.height(); ++y) {
            for (int x = 0; x < valve.width(); ++x) {
                if (valve.pixel(x, y) == Transparent)
                    continue;
                const QRgb a = picture.pixel(x, y), b = empty.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 12 || std::abs(qGreen(a) - qGreen(b)) > 12 || std::abs(qBlue(a) - qBlue(b)) > 12)
                    ++covered;
            }
        }
        QVERIFY2(covered == 0, qPrintable(QStringLiteral("%1: the valve covers %2 pixels of the pump").arg(QLatin1String(pump)).arg(covered)));
    }
}

void TestPicturesGenerated::captionBandStaysFree_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"ventil.bmp", "ventil_woulff.bmp", "handregler.bmp", "switchbox.bmp",
                             "Kondensatkuehler_PumoraValve.bmp", "Kondensatkuehler_PumoraValveTec.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The vacuum accessory steps write what their picture shows across its top, two lines of
// caption down to 46 pixels: there every picture they show is still the bare stage.
void TestPicturesGenerated::captionBandStaysFree()
{
    QFETCH(QString, name);
    constexpr int Band = 48;
    for (int scale : {1, 2}) {
        const QImage picture = LoadGfx(scale == 1 ? name : Doubled(name));
        const QImage stage = LoadGfx(scale == 1 ? QStringLiteral("empty.bmp") : Doubled(QStringLiteral("empty.bmp")));
        QCOMPARE(picture.size(), stage.size());
        int lowest = -1;
        for (int y = 0; y < Band * scale; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb a = picture.pixel(x, y), b = stage.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8)
                    lowest = std::max(lowest, y);
            }
        QVERIFY2(lowest < 0, qPrintable(QStringLiteral("%1 at %2x draws in the caption band down to row %3")
                                            .arg(name).arg(scale).arg(lowest)));
    }
}

void TestPicturesGenerated::libraryServesItsNumbers()
{
    for (const Served& range : LibraryPictures) {
        for (int number = range.first; number <= range.last; ++number) {
            if (number == 35)
                continue;
            QImage pictures[2];
            for (int scale : {1, 2}) {
                const BitmapFunction bitmap = scale == 1 ? m_bitmap : m_bitmap2x;
                unsigned int size = 0;
                const unsigned char* bytes = bitmap(static_cast<unsigned char>(number), &size);
                QVERIFY2(bytes && size > 0, qPrintable(QStringLiteral("picture %1 at %2x missing").arg(number).arg(scale)));
                const QString problem = BitmapProblem(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)), range.size * scale);
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("picture %1 at %2x: %3").arg(number).arg(scale).arg(problem)));
                // The size is optional, and the picture stays where it is.
                QCOMPARE(bitmap(static_cast<unsigned char>(number), nullptr), bytes);
                pictures[scale - 1] = FromBytes(bytes, size);
                // CopyBitmap tells the size, leaves a buffer too small untouched, and fills one
                // large enough with the same bytes.
                const auto n = static_cast<unsigned char>(number);
                QCOMPARE(m_copy(n, static_cast<unsigned int>(scale), nullptr, 0), size);
                QByteArray copied(static_cast<qsizetype>(size), '\x5A');
                QCOMPARE(m_copy(n, static_cast<unsigned int>(scale), reinterpret_cast<unsigned char*>(copied.data()), size - 1), size);
                QCOMPARE(copied, QByteArray(static_cast<qsizetype>(size), '\x5A'));
                QCOMPARE(m_copy(n, static_cast<unsigned int>(scale), reinterpret_cast<unsigned char*>(copied.data()), size), size);
                QVERIFY(copied == QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
            }
            const QString problem = PartnerProblem(pictures[0], pictures[1]);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(number).arg(problem)));
        }
    }
}

void TestPicturesGenerated::libraryServesNothingElse()
{
    for (int number = 0; number < 256; ++number) {
        bool served = false;
        for (const Served& range : LibraryPictures)
            served = served || (number >= range.first && number <= range.last && number != 35);
        if (served)
            continue;
        for (const BitmapFunction bitmap : {m_bitmap, m_bitmap2x}) {
            unsigned int size = 12345;
            QVERIFY2(!bitmap(static_cast<unsigned char>(number), &size), qPrintable(QStringLiteral("picture %1").arg(number)));
            QCOMPARE(size, 0u);
            QVERIFY(!bitmap(static_cast<unsigned char>(number), nullptr));
        }
        for (const unsigned int scale : {1u, 2u})
            QCOMPARE(m_copy(static_cast<unsigned char>(number), scale, nullptr, 0), 0u);
    }
    // Scales but 1 and 2 are none of its.
    for (const unsigned int scale : {0u, 3u})
        QCOMPARE(m_copy(6, scale, nullptr, 0), 0u);
}

// The lift step cycles 6..16 (motor) and 17..27 (hand); from the last frame back to the
// first the flask must move no further than between any two neighbouring frames.
void TestPicturesGenerated::liftAnimationLoopsWithoutAJump()
{
    for (int first : {6, 17}) {
        std::vector<QImage> frames;
        for (int number = first; number < first + 11; ++number) {
            unsigned int size = 0;
            const unsigned char* bytes = m_bitmap(static_cast<unsigned char>(number), &size);
            QVERIFY(bytes);
            frames.push_back(FromBytes(bytes, size));
        }
        double largest = 0;
        for (int i = 0; i + 1 < 11; ++i) {
            const double step = Difference(frames[i], frames[i + 1]);
            QVERIFY2(step > 0.05, qPrintable(QStringLiteral("frames %1 and %2 look the same").arg(first + i).arg(first + i + 1)));
            largest = std::max(largest, step);
        }
        const double wrap = Difference(frames[10], frames[0]);
        qInfo("frames %d..%d: largest step %.2f, wrap %.2f", first, first + 10, largest, wrap);
        QVERIFY2(wrap <= largest * 1.05, qPrintable(QStringLiteral("loop from %1 to %2 jumps: %3 > %4")
                                                        .arg(first + 10).arg(first).arg(wrap).arg(largest)));
    }
}

void TestPicturesGenerated::libraryWithoutBitmap()
{
    QLibrary library(LibraryFile(AppDir() + QStringLiteral("/../testlibs"), QStringLiteral("ZirUvavNoBitmap")));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(!library.resolve("Bitmap"));
    library.unload();
}

void TestPicturesGenerated::designResource()
{
    Q_INIT_RESOURCE(design);
    const struct {
        const char* path;
        QSize size;
    } pictures[] = {{":/design/placeholder.bmp", {321, 377}}, {":/design/buttonface.bmp", {97, 25}}};
    for (const auto& picture : pictures) {
        const QString path = QString::fromLatin1(picture.path);
        const QImage image(path), doubled(Doubled(path));
        QVERIFY2(!image.isNull() && !doubled.isNull(), picture.path);
        QCOMPARE(image.size(), picture.size);
        const QString problem = PartnerProblem(image.convertToFormat(QImage::Format_RGB32), doubled.convertToFormat(QImage::Format_RGB32));
        QVERIFY2(problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + problem));
    }
    for (const QString& path : {QStringLiteral(":/design/placeholder.bmp"), QStringLiteral(":/design/placeholder@2x.bmp")}) {
        QFile placeholder(path);
        QVERIFY(placeholder.open(QIODevice::ReadOnly));
        const QString problem = BitmapProblem(placeholder.readAll(), QImage(path).size());
        QVERIFY2(problem.isEmpty(), qPrintable(path + QStringLiteral(": ") + problem));
    }
}

// The window icon is the desktop's icon at each size X11 desktops show, pixel for pixel, with
// its transparent corners.
void TestPicturesGenerated::windowIcon()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows shows the executable's icon resource (windowsIcon)");
#endif
    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    for (const int size : {48, 128}) {
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, QImage(AppDir() + QStringLiteral("/../art/icons/icon-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32));
    }
    const QImage small = icon.pixmap(16).toImage();
    QCOMPARE(qAlpha(small.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(small.pixel(8, 8)), 255);
}

// The icon in the Windows executable: every size Windows shows, each the icon as drawn for the
// desktop (so rows are bottom-up, channels in order and the mask matches the alpha channel).
void TestPicturesGenerated::windowsIcon()
{
    const QString icons = AppDir() + QStringLiteral("/../art/");
    QImageReader reader(icons + QStringLiteral("icon.ico"), "ico");
    QCOMPARE(reader.imageCount(), 8);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!entry.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(entry.width(), entry.height());
        sizes << entry.width();
        QCOMPARE(qAlpha(entry.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(entry.pixel(entry.width() / 2, entry.height() - entry.height() / 6)), 255);
        if (entry.width() == 48 || entry.width() == 256) {
            const QString drawn = icons + QStringLiteral("icons/icon-%1.png").arg(entry.width());
            QCOMPARE(entry, QImage(drawn).convertToFormat(QImage::Format_ARGB32));
        }
    }
    QCOMPARE(sizes, QList<int>({16, 20, 24, 32, 40, 48, 64, 256}));
}

void TestPicturesGenerated::contactSheet()
{
    // Both sizes make the sheet larger than Qt reads by default.
    QImageReader::setAllocationLimit(512);
    const QImage sheet(AppDir() + QStringLiteral("/../art/contact-sheet.png"));
    QVERIFY(!sheet.isNull());
    // Both sizes: the background at twice its size fits across.
    QVERIFY(sheet.width() >= 775 * 2 && sheet.height() >= 377 * 2 * 10);
}

ROTA_TEST_MAIN(TestPicturesGenerated)
#include "tst_pictures_generated.moc"
