#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

class TImage;
class TKolmaris;

// The picture library's one function: the bytes of a Windows bitmap file, or null.
using TBitmapFunction = const unsigned char* (*)(unsigned char number, unsigned int* size);

// Blend steps of a soft cross-fade lasting about 200 ms here; calibrated once at start-up.
extern int FadeSteps;

// Turns picture numbers into pictures (files in the picture folder, names composed from the
// configuration, or the picture library) and shows them with a cross-fade from the picture shown
// last in any image.
class TPictureCatalog
{
public:
    TPictureCatalog(QString pictureFolder, TBitmapFunction library, const TKolmaris* config, QImage placeholder);

    // The picture for a number: a loaded file (cached), the placeholder for a file that is
    // missing or unreadable, a library picture, or a null image where the library has none.
    QImage GetPicture(std::uint8_t number);
    // The file name a number stands for, empty for numbers the library serves.
    QString FileName(std::uint8_t number) const;

    // The picture at its own size in the image's top-left corner, its outermost pixels covered by
    // a one-pixel white frame.
    void PaintPicture(TImage* image, std::uint8_t number);
    static void PaintPicture(TImage* image, const QImage& picture);

    // Shows number in image, cross-fading from the last picture in blendSteps + 1 passes.
    // Number 53 stands for the fade background here.
    void ShowPictureFaded(std::uint8_t number, TImage* image, int blendSteps);

    // Measures a fade to set FadeSteps, then makes the fade background from the window
    // background: the region behind the picture panels, at its top-left corner.
    void Calibrate(TImage* fadeImage, const TImage* background, const QRect& behindPictures);

    // Computes FadeSteps from the duration of a 100-step calibration fade.
    static int FadeStepsFor(qint64 elapsedMs);

    std::uint8_t LastPictureId = 0;
    QImage FadeBackground;
    // Sees every request before it is shown; tests follow animations with it.
    std::function<void(std::uint8_t number, TImage* image, int blendSteps)> OnShow;

    // A picture file larger than this in either direction is treated as unreadable.
    static constexpr int MaxPictureSide = 4096;
    static constexpr qint64 MaxFileBytes = 64 << 20;

    // The picture in a file of the picture folder, loaded once.
    QImage Load(const QString& fileName);
    // The 24-bit picture in a bitmap file; null when it is missing, no regular file, larger than
    // MaxFileBytes or no complete bitmap.
    static QImage ReadPictureFile(const QString& path);

private:

    QString Folder;
    TBitmapFunction Library;
    const TKolmaris* Config;
    QImage Placeholder;
    QHash<QString, QImage> Files;
    QHash<std::uint8_t, QImage> LibraryPictures;
    QImage OldCopy, NewCopy, MixCopy;
};
