#pragma once

#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace art {

// Where a picture goes: the picture folder beside the executable, the program's own design
// resource, or the picture library (by number).
enum class Destination { Gfx, Design, Library };

struct Picture {
    Destination destination;
    QString name; // file name; for the library "#<number>"
    int number;   // library number, or -1
    QSize size;   // at scale 1
    // Draws the picture at scale times its size: the same drawing on a finer pixel grid, for
    // high-density screens, so lines and text stay as crisp as the screen's own text.
    std::function<QImage(int scale)> render;
};

// The scales every picture is drawn at.
constexpr int Scales[] = {1, 2};

// The file name of a picture at a scale, in Qt's naming: "NAME@2x.bmp" beside "NAME.bmp".
QString ScaledName(const QString& name, int scale);

// Colour that the vacuum summary treats as transparent in its overlays.
constexpr QRgb OverlayTransparent = qRgb(112, 175, 216);

std::vector<Picture> AllPictures();

// The program's icon, drawn on a square canvas of IconCanvas units, so that any size and the
// scalable version come from the same drawing.
constexpr int IconCanvas = 256;
void PaintIcon(QPainter& p);
QImage Icon(int size);

// The valve overlay laid over a vacuum picture as the summary does: every overlay pixel that
// is not the transparent colour replaces the picture's.
QImage Compose(const QImage& picture, const QImage& overlay);

} // namespace art
