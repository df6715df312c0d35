#pragma once

#include "UBitmap.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
class TImage;
class TKolmaris;

// The picture library's one function: the bytes of a Windows bitmap file, or null.
using TBitmapFunction = const unsigned char* (*)(unsigned char number, unsigned int* size);
// The library's optional "CopyBitmap": a picture's bitmap file at scale 1 or 2 expanded into the
// caller's memory, the library keeping nothing; its size, or 0.
using TCopyBitmapFunction = unsigned int (*)(unsigned char number, unsigned int scale, unsigned char* target,
                                             unsigned int capacity);

// Blend steps of a soft cross-fade lasting 200 ms: one step per frame of the screen, set once at
// start-up from its refresh rate.
extern int FadeSteps;

// Turns picture numbers into pictures (files in the picture folder, names composed from the
// configuration, or the picture library) and shows them with a cross-fade from the picture shown
// last in any image.
//
// Pictures are decoded when first asked for and kept while the step that shows them asks: once
// another step shows a picture, the pictures only earlier steps asked for are dropped (the files
// stay on disk, the library holds its pictures packed), and decoded again should a step show
// them again. So the lift animation's frames stay while its step animates, and a long session
// holds no more than a step's pictures. An image that shows a picture shares it with the
// catalogue rather than copying it.
//
// On a high-density screen (device pixel ratio above 1) it serves the pictures drawn at twice the
// size: "NAME@2x.png" beside each file and the library's "Bitmap2x", with device pixel ratio 2,
// each falling back to the picture at its own size where there is none. Images then hold their
// pictures at the screen's pixels, so what is composed, faded and framed there stays sharp; at a
// ratio between 1 and 2 the 2x picture is drawn into them scaled down smoothly. At ratio 1
// everything is as drawn.
class TPictureCatalog
{
public:
    // Makes the placeholder for a device pixel ratio, once for 1x and once above it, when a picture
    // file first turns out missing.
    using TPlaceholderMaker = std::function<QImage(qreal ratio)>;

    TPictureCatalog(QString pictureFolder, TBitmapFunction library, const TKolmaris* config,
                    TPlaceholderMaker placeholder, TBitmapFunction library2x = nullptr);
    // The same placeholder at every ratio.
    TPictureCatalog(QString pictureFolder, TBitmapFunction library, const TKolmaris* config, QImage placeholder,
                    TBitmapFunction library2x = nullptr);

    // The picture for a number at a device pixel ratio: a loaded file (cached), the placeholder
    // for a file that is missing or unreadable, a library picture, or a null image where the
    // library has none. Above ratio 1 the 2x picture where there is one. Decoded when first asked
    // for; the background (PictureIds::Background) is read afresh each time, since each window
    // keeps its own framed copy.
    QImage GetPicture(std::uint8_t number, qreal ratio = 1);

    // The picture at its own size in the image's top-left corner, its outermost pixels covered by
    // a one-pixel white frame.
    void PaintPicture(TImage* image, std::uint8_t number);
    static void PaintPicture(TImage* image, QImage picture);

    // Shows number in image after the last picture shown. One blend step switches at once; more
    // cross-fade in blendSteps + 1 passes, each an exact blend, paced by the clock over
    // FadeDuration(blendSteps) and drawn from the event loop. A new request first ends a fade
    // still running. PictureIds::Empty stands for the fade background here. requester (the step
    // asking) tells whose pictures to keep; null keeps everything.
    void ShowPictureFaded(std::uint8_t number, TImage* image, int blendSteps, const void* requester = nullptr);

    // True while a soft cross-fade runs.
    bool Fading() const { return !Fade.Image.isNull(); }
    // Ends a running cross-fade at once: its image shows the new picture.
    void FinishFade();

    // Sets FadeSteps for the screen the window is on, and names what the fade background is
    // made of: the window background as far as the fade image reaches, with the region behind
    // the picture panels at its top-left corner.
    void Calibrate(TImage* fadeImage, const TImage* background, const QRect& behindPictures);
    // The fade background, made when first asked for (a fade from or to PictureIds::Empty), then
    // the fade image's picture too; null before Calibrate.
    const QImage& FadeBackground();

    // FadeSteps for a screen refreshed so many times a second: the frames of 200 ms, kept between
    // 10 and 16 so that a lift fade shows at least 20 distinct blends and no more than the 33
    // weights there are.
    static int FadeStepsFor(double refreshRate);
    // How long a cross-fade of so many blend steps lasts: 200 ms for FadeSteps of them.
    static qint64 FadeDuration(int blendSteps);

    // Where the library's pictures come from when set: its CopyBitmap, which keeps no copy of
    // them; else its Bitmap and Bitmap2x.
    TCopyBitmapFunction LibraryCopy = nullptr;
    // Sees every request before it is shown; tests follow animations with it.
    std::function<void(std::uint8_t number, TImage* image, int blendSteps)> OnShow;
    // Milliseconds that pace the cross-fades; tests set a clock of their own.
    std::function<qint64()> Clock;

    // A picture file larger than this in either direction is treated as unreadable.
    static constexpr int MaxPictureSide = Bitmap::MaxSide;
    static constexpr qint64 MaxFileBytes = Bitmap::MaxFileBytes;

    // The 24-bit picture in a bitmap file, or a PNG file where the name ends in ".png"; null when
    // it is missing, no regular file, larger than MaxFileBytes or no complete picture.
    static QImage ReadPictureFile(const QString& path);
    // The picture of fileName in folder for a device pixel ratio: above 1 its "@2x" partner with
    // device pixel ratio 2 where that is readable, else the file itself; null when neither is.
    static QImage ReadPictureFile(const QString& folder, const QString& fileName, qreal ratio);
    // The device pixel ratio pictures are served at for a widget: that of its window's screen.
    static qreal RatioOf(const QWidget* widget);
    // A bitmap built into the program (a Qt resource), decoded as picture files are; null when
    // there is none.
    static QImage ReadBuiltInPicture(const QString& resourcePath);
    // "NAME@2x.png" for "NAME.bmp": the pictures at twice the size are PNG files, a twentieth of
    // a bitmap's size and as exact.
    static QString DoubledName(const QString& fileName);

private:
    // Tests look at what is kept, and at the picture shown last, through it.
    friend class TPictureCatalogProbe;

    // The file name a number stands for, empty for numbers the library serves.
    QString FileName(std::uint8_t number) const;
    // The picture in a file of the picture folder, read when first asked for and then kept (see
    // above).
    QImage Load(const QString& fileName, qreal ratio = 1);
    // Bytes of the pictures held decoded.
    qint64 KeptBytes() const;

    void NextFrame();
    qint64 Now() const;

    QString Folder;
    TBitmapFunction Library;
    TBitmapFunction Library2x;
    const TKolmaris* Config;
    const QImage& Placeholder(bool doubled);
    TPlaceholderMaker MakePlaceholder;
    std::optional<QImage> Placeholders[2];
    // A decoded picture and the round of requests that last asked for it.
    struct TKept {
        QImage Picture;
        quint64 Round = 0;
    };
    const QImage& Keep(TKept& kept);
    QImage DecodeFromLibrary(std::uint8_t number, bool doubled) const;
    // Keyed by the name of the file read; the library's by number, 256 up for the 2x pictures.
    QHash<QString, TKept> Files;
    QHash<int, TKept> LibraryPictures;
    // A round lasts while one requester asks for pictures.
    quint64 Round = 0;
    const void* Requester = nullptr;
    // The picture a cross-fade starts from.
    std::uint8_t LastPictureId = 0;
    QImage OldCopy, NewCopy, MixCopy;
    // What the fade background is made of, and once made, itself.
    QPointer<TImage> FadeImage;
    QPointer<const TImage> Background;
    QRect BehindPictures;
    QImage Faded;

    // The running cross-fade; its image is null when none runs.
    struct TFade {
        QPointer<TImage> Image;
        QImage NewPicture;
        int Steps = 0;
        int Weight = 0;
        qint64 Start = 0;
        qint64 Duration = 0;
    } Fade;
    QTimer FrameTimer;
};
