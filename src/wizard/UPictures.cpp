#include "UPictures.h"

#include "UBlend.h"
#include "UControls.h"
#include "UKolmaris.h"
#include "UReadFile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

int FadeSteps = 1;

namespace {

// Pictures are shown as 24-bit bitmaps whatever depth their file has.
QImage As24Bit(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

quint32 LittleEndian(const QByteArray& bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Qt's reader accepts a bitmap whose pixel rows end early; a truncated file must not show.
bool PixelsComplete(const QByteArray& bytes)
{
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return false;
    const quint32 compression = LittleEndian(bytes, 30);
    if (compression != 0 && compression != 3)
        return true; // run-length encoded rows have no fixed size
    const qint64 offset = LittleEndian(bytes, 10);
    const qint64 width = static_cast<qint32>(LittleEndian(bytes, 18));
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(LittleEndian(bytes, 22))));
    const qint64 bits = static_cast<quint16>(LittleEndian(bytes, 28) & 0xFFFF);
    if (width <= 0 || width > TPictureCatalog::MaxPictureSide || height > TPictureCatalog::MaxPictureSide)
        return false;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return offset + stride * height <= bytes.size();
}

// The pictures we ship are plain 24-bit bitmaps; reading their rows directly spares start-up the
// general decoder's per-pixel work. Anything else goes to Qt's reader.
QImage DecodePlain24(const QByteArray& bytes)
{
    const quint32 headerSize = LittleEndian(bytes, 14);
    const qint32 width = static_cast<qint32>(LittleEndian(bytes, 18));
    const qint32 height = static_cast<qint32>(LittleEndian(bytes, 22));
    const quint32 planesAndBits = LittleEndian(bytes, 26);
    if (headerSize < 40 || planesAndBits != ((24u << 16) | 1u) || LittleEndian(bytes, 30) != 0 || height == 0)
        return {};
    const qint64 offset = LittleEndian(bytes, 10);
    const int rows = std::abs(height);
    const qint64 stride = (static_cast<qint64>(width) * 24 + 31) / 32 * 4;
    QImage image(width, rows, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    for (int y = 0; y < rows; ++y) {
        // Bottom-up unless the height is negative.
        const char* source = bytes.constData() + offset + stride * (height > 0 ? rows - 1 - y : y);
        uchar* target = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            target[3 * x] = static_cast<uchar>(source[3 * x + 2]);
            target[3 * x + 1] = static_cast<uchar>(source[3 * x + 1]);
            target[3 * x + 2] = static_cast<uchar>(source[3 * x]);
        }
    }
    return image;
}

QImage Decode(const QByteArray& bytes)
{
    if (!PixelsComplete(bytes))
        return {};
    if (QImage plain = DecodePlain24(bytes); !plain.isNull())
        return plain;
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "bmp");
    // Bound what a broken or hostile file can make the decoder allocate.
    reader.setAllocationLimit(64);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > TPictureCatalog::MaxPictureSide
        || size.height() > TPictureCatalog::MaxPictureSide)
        return {};
    return As24Bit(reader.read());
}

// Draws source at (0, 0) into target, cut at target's edges.
void DrawInto(QImage& target, const QImage& source)
{
    if (source.isNull())
        return;
    if (source.size() == target.size() && source.format() == target.format()) {
        target = source.copy();
        return;
    }
    QPainter p(&target);
    p.drawImage(0, 0, source);
}

void Fit(QImage& work, const QSize& size)
{
    if (work.size() != size) {
        work = QImage(size, QImage::Format_RGB888);
        work.fill(Qt::white);
    }
}

} // namespace

TPictureCatalog::TPictureCatalog(QString pictureFolder, TBitmapFunction library, const TKolmaris* config,
                                 QImage placeholder)
    : Folder(std::move(pictureFolder))
    , Library(library)
    , Config(config)
    , Placeholder(As24Bit(placeholder))
{
}

QString TPictureCatalog::FileName(std::uint8_t number) const
{
    switch (number) {
    case 1: case 2: case 3: case 4: case 5: return TKolmaris::ModelPictureName(number);
    case 38: return QStringLiteral("Frigon.bmp");
    case 39: return QStringLiteral("Frigon_mini.bmp");
    case 40: return QStringLiteral("ventil.bmp");
    case 41: return QStringLiteral("regulon_automatic.bmp");
    case 42: return QStringLiteral("sensari_t.bmp");
    case 44: return QStringLiteral("Pumora_valve_tec.bmp");
    case 45: return QStringLiteral("Pumora_vario_control.bmp");
    case 46: return QStringLiteral("Pumora_vario_tec.bmp");
    case 47: return QStringLiteral("fernbedienung.bmp");
    case 48: return QStringLiteral("fuehler.bmp");
    case 49: return QStringLiteral("bremse.bmp");
    case 50: return QStringLiteral("platte.bmp");
    case 51: return QStringLiteral("haube.bmp");
    case 52: return QStringLiteral("schild.bmp");
    case 53: return QStringLiteral("empty.bmp");
    case 54: return QStringLiteral("Hintergrund.bmp");
    case 55: return QStringLiteral("Kondensatkuehler_PumoraValve.bmp");
    case 56: return QStringLiteral("Kondensatkuehler_PumoraValveTec.bmp");
    case 57: return QStringLiteral("Kondensatkuehler_PumoraVario.bmp");
    case 58: return QStringLiteral("Kondensatkuehler_PumoraVarioTec.bmp");
    case 59: return QStringLiteral("ventil_woulff.bmp");
    case 60: return QStringLiteral("schlauch.bmp");
    case 61: return QStringLiteral("heizbad.bmp");
    case 62: return QStringLiteral("handregler.bmp");
    case 63: return QStringLiteral("switchbox.bmp");
    case 64: case 65: case 66: return Config ? Config->BasePictureName() : QString();
    case 67: case 68: case 69: return Config ? Config->PumpPictureName() : QString();
    default: return {};
    }
}

QImage TPictureCatalog::Load(const QString& fileName)
{
    const auto cached = Files.constFind(fileName);
    if (cached != Files.cend())
        return *cached;
    QImage picture = ReadPictureFile(Folder + QLatin1Char('/') + fileName);
    if (picture.isNull())
        picture = Placeholder;
    Files.insert(fileName, picture);
    return picture;
}

QImage TPictureCatalog::ReadPictureFile(const QString& path)
{
    QByteArray bytes;
    if (ReadDataFile(path, MaxFileBytes, bytes) != TReadResult::Ok)
        return {};
    return Decode(bytes);
}

QImage TPictureCatalog::GetPicture(std::uint8_t number)
{
    const QString fileName = FileName(number);
    if (!fileName.isEmpty())
        return Load(fileName);

    const auto cached = LibraryPictures.constFind(number);
    if (cached != LibraryPictures.cend())
        return *cached;
    QImage picture;
    unsigned int size = 0;
    const unsigned char* bytes = Library ? Library(number, &size) : nullptr;
    if (bytes && size > 0 && size <= MaxFileBytes)
        picture = Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    LibraryPictures.insert(number, picture);
    return picture;
}

void TPictureCatalog::PaintPicture(TImage* image, std::uint8_t number)
{
    PaintPicture(image, GetPicture(number));
}

void TPictureCatalog::PaintPicture(TImage* image, const QImage& picture)
{
    if (picture.isNull())
        return;
    QImage& canvas = image->Picture();
    QPainter p(&canvas);
    p.drawImage(0, 0, picture);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    p.end();
    image->update();
}

void TPictureCatalog::ShowPictureFaded(std::uint8_t number, TImage* image, int blendSteps)
{
    if (OnShow)
        OnShow(number, image, blendSteps);
    if (!image)
        return;
    blendSteps = std::max(blendSteps, 1);
    const QSize size = image->size();
    Fit(OldCopy, size);
    Fit(NewCopy, size);
    Fit(MixCopy, size);

    const QImage oldPicture = LastPictureId == 53 ? FadeBackground : GetPicture(LastPictureId);
    const QImage newPicture = number == 53 ? FadeBackground : GetPicture(number);
    DrawInto(NewCopy, newPicture);
    DrawInto(MixCopy, oldPicture);
    DrawInto(OldCopy, oldPicture);
    if (!oldPicture.isNull())
        image->Draw(oldPicture);

    // When the image's own picture has the work bitmaps' layout, it is the mix itself, which
    // saves copying every pass onto it.
    QImage& shown = image->Picture();
    const bool inPlace = shown.size() == MixCopy.size() && shown.format() == MixCopy.format();
    if (inPlace)
        DrawInto(shown, MixCopy);
    uchar* mix = inPlace ? shown.bits() : MixCopy.bits();
    const auto bytes = static_cast<std::size_t>(MixCopy.sizeInBytes());
    for (int i = 0; i <= blendSteps; ++i) {
        const int weight = static_cast<int>((static_cast<qint64>(i) * 32) / blendSteps);
        if (weight != 0)
            BlendBytes(OldCopy.constBits(), NewCopy.constBits(), mix, bytes, weight);
        if (!inPlace)
            image->Draw(MixCopy);
        image->repaint();
    }
    if (!newPicture.isNull())
        image->Draw(newPicture);
    LastPictureId = number;
}

int TPictureCatalog::FadeStepsFor(qint64 elapsedMs)
{
    const qint64 steps = 20000 / (std::max<qint64>(elapsedMs, 0) + 1);
    return static_cast<int>(std::clamp<qint64>(steps, 1, 255));
}

void TPictureCatalog::Calibrate(TImage* fadeImage, const TImage* background, const QRect& behindPictures)
{
    FadeSteps = 100;
    QElapsedTimer clock;
    clock.start();
    ShowPictureFaded(34, fadeImage, FadeSteps);
    FadeSteps = FadeStepsFor(clock.elapsed());

    FadeBackground = background->Picture().copy();
    QPainter p(&FadeBackground);
    p.drawImage(QPoint(0, 0), background->Picture().copy(behindPictures));
    p.end();
    fadeImage->SetPicture(FadeBackground);
}
