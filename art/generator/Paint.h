#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <numbers>

// Shared look of every product picture: a light catalogue stage, white and grey housings with
// the Solvix teal accent, light-blue translucent glass, dark rubber and brushed steel.
namespace art {

namespace colour {
inline const QColor StageTop(252, 253, 254);
inline const QColor StageBottom(226, 232, 237);
inline const QColor Outline(86, 98, 110);
inline const QColor OutlineSoft(140, 152, 163);
inline const QColor Accent(14, 138, 148);
inline const QColor AccentDark(8, 94, 104);
inline const QColor AccentLight(92, 196, 203);
inline const QColor Rubber(48, 53, 60);
inline const QColor Ink(40, 46, 54);
inline const QColor GlassLine(62, 122, 168);
inline const QColor Water(126, 196, 232);
inline const QColor Sample(236, 196, 110);
inline const QColor Distillate(200, 228, 246);
inline const QColor LcdFace(196, 214, 170);
inline const QColor Screen(22, 34, 48);
} // namespace colour

// Housing finishes, each a left-to-right shade that reads as a rounded body.
enum class Finish { White, Grey, Dark, Steel, Accent };

constexpr double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

QFont Font(double pixelSize, bool bold = false);

// The stage behind every object picture: a seamless light backdrop, lighter at the top.
void FillStage(QPainter& p, const QSizeF& size);
// A soft contact shadow on the floor.
void FloorShadow(QPainter& p, const QPointF& centre, double radiusX, double radiusY, double strength = 1.0);

QLinearGradient BodyShade(const QRectF& r, Finish finish, bool vertical = false);
void Housing(QPainter& p, const QRectF& r, double radius, Finish finish = Finish::White);
void HousingPath(QPainter& p, const QPainterPath& path, Finish finish = Finish::White);
// A round part seen end-on (knob, pump head, joint clamp), lit from the top left.
void Disc(QPainter& p, const QPointF& centre, double radius, Finish finish);
void Knob(QPainter& p, const QPointF& centre, double radius, double pointerDegrees = -60);
// An analogue scale dial with ticks and a needle.
void Dial(QPainter& p, const QPointF& centre, double radius, double needle = 0.35, bool numbers = false,
          int majorTicks = 6);
void Led(QPainter& p, const QPointF& centre, double radius, const QColor& colour);
void Vents(QPainter& p, const QRectF& r, int count, bool vertical = false);
void Screw(QPainter& p, const QPointF& centre, double radius);

// Glassware: a vessel outline filled with a translucent light blue, with its rim line and
// a highlight that makes it read as glass. Coordinates are those of the painter.
void Glass(QPainter& p, const QPainterPath& shape, bool highlight = true);
void Liquid(QPainter& p, const QPainterPath& vessel, double levelY, const QColor& colour);
// A straight glass tube from a to b.
void GlassTube(QPainter& p, const QPointF& a, const QPointF& b, double width);
// Ground joint frosting: a band across a neck.
void Frosting(QPainter& p, const QRectF& r);
// A glass highlight along a path.
void Highlight(QPainter& p, const QPainterPath& stroke, double width, double alpha = 0.8);

// A flexible hose along a path.
void Hose(QPainter& p, const QPainterPath& path, double width, const QColor& colour, bool translucent = false);
// A hose nozzle (olive) pointing along the given angle, in degrees (0 = right).
void Nozzle(QPainter& p, const QPointF& base, double angleDegrees, double length, double width,
            Finish finish = Finish::Grey);

void Text(QPainter& p, const QRectF& r, const QString& text, double pixelSize, const QColor& colour,
          Qt::Alignment align = Qt::AlignCenter, bool bold = false);

// Text followed by a raised exponent, such as the unit "min" with "\u22121": a unit every language
// reads the same (the fonts lack the superscript minus).
void TextWithExponent(QPainter& p, const QRectF& r, const QString& text, const QString& exponent, double pixelSize,
                      const QColor& colour, Qt::Alignment align = Qt::AlignCenter, bool bold = false);

QPainterPath RoundedRect(const QRectF& r, double radius);

} // namespace art
