#include "UPictures.h"

#include "UBitmap.h"
#include "UBlend.h"
#include "UControls.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureFiles.h"
#include "UPictureIds.h"
#include "UPng.h"
#include "UReadFile.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QResource>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int FadeSteps = 1;

namespace {

using Bitmap::As24Bit;
using Bitmap::Decode;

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

const QImage& TPictureCatalog::Keep(TKept& kept)
{
    kept.Round = Round;
    return kept.Picture;
}

qint64 TPictureCatalog::KeptBytes() const
{
    qint64 bytes = 0;
    for (const TKept& kept : Files)
        bytes += kept.Picture.sizeInBytes();
    for (const TKept& kept : LibraryPictures)
        bytes += kept.Picture.sizeInBytes();
    return bytes;
}

QImage TPictureCatalog::Load(const QString& fileName, qreal ratio)
{
    const bool doubled = ratio > 1;
    const QString key = doubled ? DoubledName(fileName) : fileName;
    if (const auto cached = Files.find(key); cached != Files.end())
        return Keep(*cached);
    QImage picture = ReadPictureFile(Folder, fileName, ratio);
    if (picture.isNull())
        picture = Placeholder(doubled);
    return Keep(Files[key] = {picture});
}

QImage TPictureCatalog::ReadPictureFile(const QString& path)
{
    TDataFileReader file(path, MaxFileBytes);
    if (file.Result() != TReadResult::Ok)
        return {};
    const auto read = [&file](qint64 offset, void* target, qint64 size) { return file.Read(offset, target, size); };
    // As their names say: the pictures at twice the size are PNG files, all others bitmaps.
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QByteArray bytes(static_cast<qsizetype>(file.Size()), Qt::Uninitialized);
        return read(0, bytes.data(), bytes.size()) ? Png::Decode(bytes) : QImage();
    }
    return Bitmap::Read(file.Size(), read);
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
    return (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral("@2x.png");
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
    if (const auto cached = LibraryPictures.find(key); cached != LibraryPictures.end())
        return Keep(*cached);
    QImage picture;
    if (doubled)
        picture = Doubled(DecodeFromLibrary(number, true));
    // A library without 2x pictures, or without this one, serves its own.
    if (picture.isNull())
        picture = doubled ? GetPicture(number) : DecodeFromLibrary(number, false);
    return Keep(LibraryPictures[key] = {picture});
}

QImage TPictureCatalog::DecodeFromLibrary(std::uint8_t number, bool doubled) const
{
    const unsigned int scale = doubled ? 2 : 1;
    if (LibraryCopy) {
        // Expanded here, so that nothing of it stays behind once the picture is dropped.
        const unsigned int size = LibraryCopy(number, scale, nullptr, 0);
        if (size == 0 || size > MaxFileBytes)
            return {};
        QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
        if (LibraryCopy(number, scale, reinterpret_cast<unsigned char*>(bytes.data()), size) != size)
            return {};
        return Decode(bytes);
    }
    const TBitmapFunction library = doubled ? Library2x : Library;
    unsigned int size = 0;
    const unsigned char* bytes = library ? library(number, &size) : nullptr;
    if (!bytes || size == 0 || size > MaxFileBytes)
        return {};
    return Decode(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)));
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

void TPictureCatalog::ShowPictureFaded(std::uint8_t number, TImage* image, int blendSteps, const void* requester)
{
    if (OnShow)
        OnShow(number, image, blendSteps);
    FinishFade();
    // Another step asks: what this request uses (the new picture and the old one it fades from)
    // is kept, and then everything that only earlier steps asked for goes.
    const bool newRound = requester && requester != Requester;
    if (newRound) {
        Requester = requester;
        ++Round;
    }
    const auto dropEarlierRounds = qScopeGuard([&] {
        if (!newRound)
            return;
        const qsizetype dropped = Files.removeIf([this](QHash<QString, TKept>::iterator kept) { return kept->Round != Round; })
                                  + LibraryPictures.removeIf([this](QHash<int, TKept>::iterator kept) { return kept->Round != Round; });
#if defined(__GLIBC__)
        // The pictures lay amid the heap, whose free pages the allocator hands back to the system
        // only at its top unless asked; asked once the move is over.
        if (dropped > 0)
            QTimer::singleShot(0, &FrameTimer, [] { malloc_trim(0); });
#else
        Q_UNUSED(dropped);
#endif
    });
    if (!image)
        return;
    blendSteps = std::max(blendSteps, 1);

    const qreal ratio = RatioOf(image);
    const std::uint8_t last = LastPictureId;
    // The old picture is decoded only where it shows.
    const auto old = [&] { return last == PictureIds::Empty ? FadeBackground() : GetPicture(last, ratio); };
    const QImage newPicture = number == PictureIds::Empty ? FadeBackground() : GetPicture(number, ratio);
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

    // Made when first needed: most runs never fade from or to it, and it is as large as a picture.
    FadeImage = fadeImage;
    Background = background;
    BehindPictures = behindPictures;
    Faded = QImage();
}

const QImage& TPictureCatalog::FadeBackground()
{
    if (!Faded.isNull() || !FadeImage || !Background)
        return Faded;
    const QImage& painted = Background->Picture();
    const qreal ratio = painted.devicePixelRatio();
    const auto inPixels = [ratio](const QRect& r) {
        return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect();
    };
    // Of the copy only what the fade image holds: a picture is drawn from its top-left corner into
    // images no larger than that, so nothing beyond can ever show.
    Faded = painted.copy(inPixels(QRect(QPoint(0, 0), FadeImage->size())));
    QPainter p(&Faded);
    p.drawImage(QPoint(0, 0), painted.copy(inPixels(BehindPictures)));
    p.end();
    FadeImage->SetPicture(Faded);
    return Faded;
}
