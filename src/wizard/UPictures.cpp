#include "UPictures.h"

#include "UBlend.h"
#include "UControls.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureFiles.h"
#include "UPictureIds.h"
#include "UReadFile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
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

// The file header and the info header every bitmap we read starts with.
constexpr int kBitmapHeaderBytes = 14 + 40;

// Qt's reader accepts a bitmap whose pixel rows end early; a truncated file must not show.
bool PixelsComplete(const QByteArray& bytes)
{
    if (bytes.size() < kBitmapHeaderBytes || !bytes.startsWith("BM"))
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

// A picture drawn at twice its size: shown at half its pixels.
QImage Doubled(QImage picture)
{
    if (!picture.isNull())
        picture.setDevicePixelRatio(2);
    return picture;
}

// Draws source at (0, 0) into target, cut at target's edges; white where it does not reach, so
// that nothing of an earlier fade remains.
void DrawInto(QImage& target, const QImage& source)
{
    if (source.size() == target.size() && source.format() == target.format()
        && source.devicePixelRatio() == target.devicePixelRatio()) {
        target = source.copy();
        return;
    }
    target.fill(Qt::white);
    QPainter p(&target);
    DrawPicture(p, target, source);
}

void Fit(QImage& work, const QSize& size, qreal ratio)
{
    if (work.size() != size || work.devicePixelRatio() != ratio) {
        work = QImage(size, QImage::Format_RGB888);
        work.setDevicePixelRatio(ratio);
        work.fill(Qt::white);
    }
}

// Library pictures at twice the size are cached apart from those at their own size.
constexpr int kDoubled = 256;

} // namespace

TPictureCatalog::TPictureCatalog(QString pictureFolder, TBitmapFunction library, const TKolmaris* config,
                                 TPlaceholderMaker placeholder, TBitmapFunction library2x)
    : Folder(std::move(pictureFolder))
    , Library(library)
    , Library2x(library2x)
    , Config(config)
    , MakePlaceholder(std::move(placeholder))
{
    Clock = [] {
        using namespace std::chrono;
        return static_cast<qint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    FrameTimer.setSingleShot(true);
    FrameTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FrameTimer, &QTimer::timeout, &FrameTimer, [this] { Guarded([this] { NextFrame(); }); });
}

TPictureCatalog::TPictureCatalog(QString pictureFolder, TBitmapFunction library, const TKolmaris* config,
                                 QImage placeholder, TBitmapFunction library2x)
    : TPictureCatalog(std::move(pictureFolder), library, config,
                      [placeholder = As24Bit(placeholder)](qreal) { return placeholder; }, library2x)
{
}

const QImage& TPictureCatalog::Placeholder(bool doubled)
{
    std::optional<QImage>& made = Placeholders[doubled ? 1 : 0];
    if (!made)
        made = MakePlaceholder ? As24Bit(MakePlaceholder(doubled ? 2 : 1)) : QImage();
    return *made;
}

qreal TPictureCatalog::RatioOf(const QWidget* widget)
{
    return widget ? widget->devicePixelRatioF() : 1;
}

qint64 TPictureCatalog::Now() const
{
    return Clock ? Clock() : 0;
}

QString TPictureCatalog::FileName(std::uint8_t number) const
{
    using namespace PictureIds;
    if (number >= ModelFirst && number <= ModelLast)
        return TKolmaris::ModelPictureName(number);
    if (number >= ConfiguredBaseFirst && number <= ConfiguredBaseLast)
        return Config ? Config->BasePictureName() : QString();
    if (number >= ConfiguredPumpFirst && number <= ConfiguredPumpLast)
        return Config ? Config->PumpPictureName() : QString();
    const char* name = PictureFiles::Of(number);
    return name ? QString::fromLatin1(name) : QString();
}

QImage TPictureCatalog::Load(const QString& fileName, qreal ratio)
{
    const bool doubled = ratio > 1;
    const QString key = doubled ? DoubledName(fileName) : fileName;
    const auto cached = Files.constFind(key);
    if (cached != Files.cend())
        return *cached;
    QImage picture = ReadPictureFile(Folder, fileName, ratio);
    if (picture.isNull())
        picture = Placeholder(doubled);
    Files.insert(key, picture);
    return picture;
}

QImage TPictureCatalog::ReadPictureFile(const QString& path)
{
    QByteArray bytes;
    if (ReadDataFile(path, MaxFileBytes, bytes) != TReadResult::Ok)
        return {};
    return Decode(bytes);
}

QImage TPictureCatalog::ReadPictureFile(const QString& folder, const QString& fileName, qreal ratio)
{
    const QString path = folder + QLatin1Char('/');
    if (ratio > 1) {
        if (const QImage doubled = ReadPictureFile(path + DoubledName(fileName)); !doubled.isNull())
            return Doubled(doubled);
    }
    return ReadPictureFile(path + fileName);
}

QImage TPictureCatalog::ReadBuiltInPicture(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid())
        return {};
    QImage picture = Decode(resource.uncompressedData());
    // Named as Qt names pictures at twice the size.
    if (resourcePath.contains(QLatin1String("@2x.")))
        picture = Doubled(picture);
    return picture;
}

QString TPictureCatalog::DoubledName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName + QStringLiteral("@2x") : fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

QImage TPictureCatalog::GetPicture(std::uint8_t number, qreal ratio)
{
    const QString fileName = FileName(number);
    if (number == PictureIds::Background && !fileName.isEmpty()) {
        // The largest picture, painted once into each window that shows it.
        const QImage picture = ReadPictureFile(Folder, fileName, ratio);
        return picture.isNull() ? Placeholder(ratio > 1) : picture;
    }
    if (!fileName.isEmpty())
        return Load(fileName, ratio);

    const bool doubled = ratio > 1;
    const int key = number + (doubled ? kDoubled : 0);
    const auto cached = LibraryPictures.constFind(key);
    if (cached != LibraryPictures.cend())
        return *cached;
    const auto decode = [number](TBitmapFunction library) {
        unsigned int size = 0;
        const unsigned char* bytes = library ? library(number, &size) : nullptr;
        if (!bytes || size == 0 || size > MaxFileBytes)
            return QImage();
        return Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
    };
    QImage picture;
    if (doubled)
        picture = Doubled(decode(Library2x));
    // A library without 2x pictures, or without this one, serves its own.
    if (picture.isNull())
        picture = doubled ? GetPicture(number) : decode(Library);
    LibraryPictures.insert(key, picture);
    return picture;
}

void TPictureCatalog::PaintPicture(TImage* image, std::uint8_t number)
{
    PaintPicture(image, GetPicture(number, RatioOf(image)));
}

void TPictureCatalog::PaintPicture(TImage* image, QImage picture)
{
    if (picture.isNull())
        return;
    // One pixel of the picture wide, at whatever ratio the image has.
    const QRectF r(QPointF(0, 0), picture.deviceIndependentSize());
    // A picture that covers a new image exactly becomes its picture: no fill, no copy.
    const bool adopt = !image->HasPicture() && picture.format() == QImage::Format_RGB888
                       && picture.devicePixelRatio() == RatioOf(image) && r.size() == QSizeF(image->size());
    if (adopt)
        image->SetPicture(std::move(picture));
    QImage& canvas = image->Picture();
    QPainter p(&canvas);
    if (!adopt)
        DrawPicture(p, canvas, picture);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), Qt::white);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), Qt::white);
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), Qt::white);
    p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), Qt::white);
    p.end();
    image->update();
}

void TPictureCatalog::ShowPictureFaded(std::uint8_t number, TImage* image, int blendSteps)
{
    if (OnShow)
        OnShow(number, image, blendSteps);
    FinishFade();
    if (!image)
        return;
    blendSteps = std::max(blendSteps, 1);

    const qreal ratio = RatioOf(image);
    const std::uint8_t last = LastPictureId;
    // The old picture is decoded only where it shows.
    const auto old = [&] { return last == PictureIds::Empty ? FadeBackground : GetPicture(last, ratio); };
    const QImage newPicture = number == PictureIds::Empty ? FadeBackground : GetPicture(number, ratio);
    LastPictureId = number;
    if (blendSteps == 1 || newPicture.isNull()) {
        // An immediate switch; a picture the library lacks leaves the old one in place.
        const QImage shown = newPicture.isNull() ? old() : newPicture;
        if (!shown.isNull())
            image->Draw(shown);
        return;
    }

    QImage oldPicture = old();
    const QImage& canvas = image->Picture();
    Fit(OldCopy, canvas.size(), canvas.devicePixelRatio());
    Fit(NewCopy, canvas.size(), canvas.devicePixelRatio());
    Fit(MixCopy, canvas.size(), canvas.devicePixelRatio());
    // Without an old picture the fade starts from what the image shows, never from what the work
    // bitmaps kept of an earlier fade.
    if (oldPicture.isNull())
        oldPicture = image->Picture().copy();
    DrawInto(NewCopy, newPicture);
    DrawInto(MixCopy, oldPicture);
    DrawInto(OldCopy, oldPicture);
    image->Draw(oldPicture);
    Fade.NewPicture = newPicture;
    Fade.Steps = blendSteps;
    Fade.Weight = 0;
    Fade.Start = Now();
    Fade.Duration = FadeDuration(blendSteps);
    Fade.Image = image;
    image->SetFading(true);
    NextFrame();
}

void TPictureCatalog::NextFrame()
{
    TImage* image = Fade.Image;
    // A hidden image shows no frame; its fade ends with the step that showed it.
    if (!image || !image->isVisible()) {
        FinishFade();
        return;
    }
    const qint64 elapsed = Now() - Fade.Start;
    if (elapsed >= Fade.Duration) {
        FinishFade();
        return;
    }
    // Pass i of the fade is on screen from i / Steps of its duration until the next pass.
    const qint64 pass = std::max<qint64>(elapsed, 0) * Fade.Steps / Fade.Duration;
    const int weight = static_cast<int>(pass * 32 / Fade.Steps);
    if (weight != Fade.Weight) {
        // When the image's own picture has the work bitmaps' layout, it is the mix itself, which
        // saves copying every frame onto it.
        QImage& shown = image->Picture();
        const bool inPlace = shown.size() == MixCopy.size() && shown.format() == MixCopy.format();
        uchar* mix = inPlace ? shown.bits() : MixCopy.bits();
        BlendBytes(OldCopy.constBits(), NewCopy.constBits(), mix, static_cast<std::size_t>(MixCopy.sizeInBytes()),
                   weight);
        if (inPlace)
            image->update();
        else
            image->Draw(MixCopy);
        Fade.Weight = weight;
    }
    // Wake up when the next pass is due.
    const qint64 next = Fade.Start + ((pass + 1) * Fade.Duration + Fade.Steps - 1) / Fade.Steps;
    FrameTimer.start(static_cast<int>(std::clamp<qint64>(next - Now(), 1, Fade.Duration)));
}

void TPictureCatalog::FinishFade()
{
    FrameTimer.stop();
    const QPointer<TImage> image = Fade.Image;
    const QImage newPicture = Fade.NewPicture;
    Fade = {};
    if (!image)
        return;
    image->Draw(newPicture);
    image->SetFading(false);
}

int TPictureCatalog::FadeStepsFor(double refreshRate)
{
    if (!(refreshRate > 0))
        refreshRate = 60;
    return static_cast<int>(std::clamp(std::lround(std::min(refreshRate, 1000.0) / 5), 10L, 16L));
}

qint64 TPictureCatalog::FadeDuration(int blendSteps)
{
    return static_cast<qint64>(blendSteps) * 200 / std::max(FadeSteps, 1);
}

void TPictureCatalog::Calibrate(TImage* fadeImage, const TImage* background, const QRect& behindPictures)
{
    const QScreen* screen = fadeImage->screen();
    FadeSteps = FadeStepsFor(screen ? screen->refreshRate() : 0);
    // The first picture a step shows starts from picture 34, which is decoded only when a fade
    // starts from it.
    FinishFade();
    LastPictureId = 34;

    const QImage& painted = background->Picture();
    FadeBackground = painted.copy();
    const qreal ratio = painted.devicePixelRatio();
    const QRect region = QRectF(QPointF(behindPictures.topLeft()) * ratio, QSizeF(behindPictures.size()) * ratio).toAlignedRect();
    QPainter p(&FadeBackground);
    p.drawImage(QPoint(0, 0), painted.copy(region));
    p.end();
    fadeImage->SetPicture(FadeBackground);
}
