/*
 * Paints the shared surfaces and small parts that larger pictures are put together from:
 * backgrounds, shadows, shaded metal and plastic, dials, glass, liquid, hoses and text. Material
 * colours come from one table that turns a finish into four tones, and the shading, disc and
 * nozzle code reads it. Larger parts are layered from smaller ones, so a knob or dial is a stack
 * of discs, and what is drawn later covers what came before. Functions that change the painter's
 * pen, brush, font, clip or transform save and restore it, so they can be called in sequence or
 * nested without leaking state to the caller.
 */
#include "Paint.h"

#include <QFontMetricsF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The tones of one finish: three for gradients and one for the outline. ShadeOf fills them by
// position, so the order of the fields must match its braces.
struct Shade {
    QColor light, mid, dark, line;
};

Shade ShadeOf(Finish finish)
{
    // There is no default label, which lets the compiler warn when a finish is added without its
    // colours.
    switch (finish) {
    case Finish::White: return {QColor(255, 255, 255), QColor(240, 243, 246), QColor(198, 206, 213), colour::Outline};
    case Finish::Grey: return {QColor(214, 220, 226), QColor(184, 192, 200), QColor(128, 138, 148), QColor(72, 82, 92)};
    case Finish::Dark: return {QColor(96, 104, 114), QColor(62, 68, 76), QColor(34, 38, 43), QColor(22, 25, 29)};
    case Finish::Steel: return {QColor(246, 248, 250), QColor(200, 208, 215), QColor(140, 150, 160), QColor(88, 98, 108)};
    case Finish::Accent: return {QColor(98, 200, 207), colour::Accent, colour::AccentDark, QColor(6, 70, 78)};
    }
    // Reached only for a value that no case handles; the four colours are then
    // default-constructed, which Qt treats as invalid.
    return {};
}

} // namespace

// Families are tried in order, so text widths can differ between machines that have different
// fonts installed. Glyphs are left unhinted to keep their shapes when the painter is scaled.
QFont Font(double pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    // Qt takes whole pixel sizes above zero, so fractions are rounded and tiny sizes are held at
    // 1: 12.5 becomes 13, and 0.3 becomes 1 instead of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Fills from the painter's current origin, so any translation belongs after this call. It covers
// the whole area and therefore has to come before the objects standing on it.
void FillStage(QPainter& p, const QSizeF& size)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, colour::StageTop);
    g.setColorAt(0.62, QColor(241, 244, 247));
    g.setColorAt(1.0, colour::StageBottom);
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

void FloorShadow(QPainter& p, const QPointF& centre, double radiusX, double radiusY, double strength)
{
    p.save();
    p.translate(centre);
    // A radial gradient is circular, so a circle of radiusX is squashed vertically to get an
    // elliptical falloff. With radii 66 and 7 the scale is about 0.106. radiusX must not be zero.
    p.scale(1.0, radiusY / radiusX);
    QRadialGradient g(QPointF(0, 0), radiusX);
    // strength scales the opacity: 0.8 gives alpha 76 at the centre and 36 further out. Both
    // products must stay within 0 to 255.
    g.setColorAt(0.0, QColor(30, 40, 50, static_cast<int>(95 * strength)));
    g.setColorAt(0.55, QColor(30, 40, 50, static_cast<int>(45 * strength)));
    g.setColorAt(1.0, QColor(30, 40, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), radiusX, radiusX);
    p.restore();
}

// The gradient is tied to the coordinates of r, so the shape filled with it has to be drawn in the
// same coordinate system. vertical sets the direction in which the tones change: true runs from
// top to bottom, false from left to right. The lightest tone sits at 18 percent, which makes the
// surface look rounded and lit from one side.
QLinearGradient BodyShade(const QRectF& r, Finish finish, bool vertical)
{
    const Shade s = ShadeOf(finish);
    QLinearGradient g = vertical ? QLinearGradient(r.topLeft(), r.bottomLeft()) : QLinearGradient(r.topLeft(), r.topRight());
    g.setColorAt(0.0, s.mid);
    g.setColorAt(0.18, s.light);
    g.setColorAt(0.55, s.mid);
    g.setColorAt(1.0, s.dark);
    return g;
}

QPainterPath RoundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Draws the same path three times: base colour, translucent light and shade, then the outline. The
// outline comes last so that neither fill covers its inner half.
void HousingPath(QPainter& p, const QPainterPath& path, Finish finish)
{
    const Shade s = ShadeOf(finish);
    const QRectF r = path.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(BodyShade(r, finish));
    p.drawPath(path);
    // Light from above: a soft top sheen and a darker foot.
    QLinearGradient top(r.topLeft(), r.bottomLeft());
    // The dark finish gets a weaker sheen, as white at full strength would turn it grey.
    top.setColorAt(0.0, QColor(255, 255, 255, finish == Finish::Dark ? 50 : 110));
    top.setColorAt(0.25, QColor(255, 255, 255, 0));
    top.setColorAt(0.8, QColor(0, 0, 0, 0));
    top.setColorAt(1.0, QColor(0, 0, 0, 28));
    p.setBrush(top);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.line, 1.1));
    p.drawPath(path);
    p.restore();
}

void Housing(QPainter& p, const QRectF& r, double radius, Finish finish)
{
    HousingPath(p, RoundedRect(r, radius), finish);
}

void Disc(QPainter& p, const QPointF& centre, double radius, Finish finish)
{
    const Shade s = ShadeOf(finish);
    // The gradient's centre lies up and to the left, about 0.53 radii from the middle. The far rim
    // is thus about 1.53 radii away, past the gradient's 1.45, and takes the full dark tone, while
    // the near rim stays light.
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.45);
    g.setColorAt(0.0, s.light);
    g.setColorAt(0.55, s.mid);
    g.setColorAt(1.0, s.dark);
    p.save();
    p.setPen(QPen(s.line, 1.0));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// The painter's y axis points down, so a pointer at 0 degrees points right, 90 points down and
// angles grow clockwise.
void Knob(QPainter& p, const QPointF& centre, double radius, double pointerDegrees)
{
    p.save();
    // Slightly larger and shifted down, this disc shows mostly below the knob and reads as its
    // shadowed edge.
    Disc(p, centre + QPointF(0, radius * 0.12), radius * 1.08, Finish::Dark);
    Disc(p, centre, radius, Finish::Grey);
    Disc(p, centre, radius * 0.72, Finish::Steel);
    const double a = Radians(pointerDegrees);
    p.setPen(QPen(colour::Accent, std::max(1.2, radius * 0.16), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.2,
               centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.68);
    p.restore();
}

// needle is a fraction of the scale: 0 is the bottom left end, 0.5 points straight up (135 + 135 =
// 270 degrees) and 1 is the bottom right end. It is not clamped, so the caller keeps it in range.
// majorTicks counts the intervals, not the strokes, and must be positive because it is used as a
// divisor.
void Dial(QPainter& p, const QPointF& centre, double radius, double needle, bool numbers, int majorTicks)
{
    p.save();
    Disc(p, centre, radius, Finish::Steel);
    QRadialGradient face(centre - QPointF(radius * 0.2, radius * 0.3), radius);
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(1.0, QColor(232, 236, 240));
    p.setBrush(face);
    p.setPen(QPen(QColor(120, 130, 140), 0.8));
    p.drawEllipse(centre, radius * 0.84, radius * 0.84);
    // The scale runs over 270 degrees from bottom left to bottom right.
    const double start = 135.0, span = 270.0;
    const int minor = majorTicks * 5;
    // Both ends of the scale get a stroke, hence the inclusive bound: 10 major intervals give 50
    // minor ones and 51 strokes, with every fifth one long.
    for (int i = 0; i <= minor; ++i) {
        const double a = Radians(start + span * i / minor);
        const bool major = i % 5 == 0;
        const double outer = radius * 0.78, inner = radius * (major ? 0.62 : 0.7);
        p.setPen(QPen(colour::Ink, major ? std::max(0.9, radius * 0.045) : std::max(0.5, radius * 0.022)));
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * inner, centre + QPointF(std::cos(a), std::sin(a)) * outer);
    }
    // A coloured arc marks the working range, as on the real scales.
    p.setPen(QPen(colour::Accent, std::max(1.0, radius * 0.06), Qt::SolidLine, Qt::FlatCap));
    const QRectF arc(centre - QPointF(radius * 0.8, radius * 0.8), QSizeF(radius * 1.6, radius * 1.6));
    // drawArc counts sixteenths of a degree counterclockwise, while the ticks run clockwise, so
    // both angles are negated. The arc starts at 135 + 162 = 297 degrees and sweeps 108, covering
    // the scale from 0.6 to 1.
    p.drawArc(arc, static_cast<int>(-(start + span * 0.6) * 16), static_cast<int>(-span * 0.4 * 16));
    if (numbers) {
        p.setPen(colour::Ink);
        p.setFont(Font(radius * 0.17));
        for (int i = 0; i <= majorTicks; ++i) {
            const double a = Radians(start + span * i / majorTicks);
            const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.45;
            // The label step is an integer division, so the last label reads 1020 only if
            // majorTicks divides 1020: 6 gives 0, 170, 340 and so on up to 1020.
            p.drawText(QRectF(at - QPointF(radius * 0.3, radius * 0.12), QSizeF(radius * 0.6, radius * 0.24)),
                       Qt::AlignCenter, QString::number(i * (1020 / majorTicks)));
        }
    }
    const double a = Radians(start + span * needle);
    p.setPen(QPen(QColor(200, 50, 40), std::max(1.0, radius * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre - QPointF(std::cos(a), std::sin(a)) * radius * 0.12, centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.74);
    // The hub goes on after the needle to cover the place where it crosses the centre.
    Disc(p, centre, std::max(1.2, radius * 0.09), Finish::Dark);
    p.restore();
}

// The glow reaches 2.4 radii from the centre, so the lamp colours more of its surroundings than
// radius suggests.
void Led(QPainter& p, const QPointF& centre, double radius, const QColor& c)
{
    p.save();
    QRadialGradient glow(centre, radius * 2.4);
    QColor halo = c;
    halo.setAlpha(70);
    glow.setColorAt(0.0, halo);
    glow.setColorAt(1.0, QColor(c.red(), c.green(), c.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.4, radius * 2.4);
    QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius);
    g.setColorAt(0.0, c.lighter(170));
    g.setColorAt(1.0, c);
    p.setBrush(g);
    p.setPen(QPen(c.darker(160), 0.6));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Each slot takes the middle half of its step, leaving a quarter free on either side. A height of
// 40 with 5 slots gives steps of 8 and slots 4 thick, the first from 2 to 6.
void Vents(QPainter& p, const QRectF& r, int count, bool vertical)
{
    p.save();
    const double step = (vertical ? r.width() : r.height()) / count;
    for (int i = 0; i < count; ++i) {
        QRectF slot = vertical ? QRectF(r.left() + step * i + step * 0.25, r.top(), step * 0.5, r.height())
                               : QRectF(r.left(), r.top() + step * i + step * 0.25, r.width(), step * 0.5);
        const double radius = std::min(slot.width(), slot.height()) / 2;
        p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
        p.setBrush(Qt::NoBrush);
        // The pale outline is drawn first and slightly offset, so the dark slot leaves only its
        // lower right edge visible, like light catching the rim.
        p.drawRoundedRect(slot.translated(0.6, 0.8), radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 70, 80, 150));
        p.drawRoundedRect(slot, radius, radius);
    }
    p.restore();
}

void Screw(QPainter& p, const QPointF& centre, double radius)
{
    p.save();
    Disc(p, centre, radius, Finish::Steel);
    p.setPen(QPen(QColor(90, 100, 110), std::max(0.6, radius * 0.3)));
    // The signs put the slot on the diagonal from bottom left to top right. Its ends lie about
    // 0.85 radii from the centre, inside the rim.
    p.drawLine(centre - QPointF(radius * 0.6, -radius * 0.6), centre + QPointF(radius * 0.6, -radius * 0.6));
    p.restore();
}

void Highlight(QPainter& p, const QPainterPath& stroke, double width, double alpha)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(255 * alpha)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stroke);
    p.restore();
}

// Shades across the bounding box in local coordinates, so under a rotated painter the darker sides
// turn with the shape. Callers that place their own sheen, as GlassTube does, pass false for
// highlight.
void Glass(QPainter& p, const QPainterPath& shape, bool highlight)
{
    const QRectF r = shape.boundingRect();
    p.save();
    // Thicker glass at the silhouette looks darker than the middle.
    QLinearGradient body(r.topLeft(), r.topRight());
    body.setColorAt(0.0, QColor(150, 200, 235, 165));
    body.setColorAt(0.22, QColor(214, 236, 250, 95));
    body.setColorAt(0.6, QColor(226, 243, 253, 80));
    body.setColorAt(1.0, QColor(128, 184, 224, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);
    QRadialGradient glow(r.center() - QPointF(r.width() * 0.18, r.height() * 0.2), std::max(r.width(), r.height()) * 0.7);
    glow.setColorAt(0.0, QColor(255, 255, 255, 60));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(colour::GlassLine.red(), colour::GlassLine.green(), colour::GlassLine.blue(), 215), 1.15));
    p.drawPath(shape);
    if (highlight) {
        // Narrow sheen on the left third of the shape, clipped to it.
        p.setClipPath(shape, Qt::IntersectClip);
        QPainterPath sheen;
        const double x = r.left() + r.width() * 0.2;
        sheen.moveTo(x, r.top() + r.height() * 0.12);
        sheen.lineTo(x, r.bottom() - r.height() * 0.18);
        // The width follows the shape within limits: 100 wide would give 7 and is held at 5, while
        // 10 wide would give 0.7 and is raised to 1.2.
        Highlight(p, sheen, std::max(1.2, std::min(r.width() * 0.07, 5.0)), 0.75);
    }
    p.restore();
}

// levelY is the surface in the same coordinates as vessel, with y growing downwards: at or below
// the bottom nothing is drawn, and above the top the whole vessel is filled. The surface is
// horizontal in the painter's coordinates, so it would tilt under a rotated painter.
void Liquid(QPainter& p, const QPainterPath& vessel, double levelY, const QColor& c)
{
    const QRectF r = vessel.boundingRect();
    if (levelY >= r.bottom())
        return;
    p.save();
    p.setClipPath(vessel, Qt::IntersectClip);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    QColor edge = c.darker(118), mid = c.lighter(112);
    edge.setAlpha(200);
    mid.setAlpha(165);
    g.setColorAt(0.0, edge);
    g.setColorAt(0.35, mid);
    g.setColorAt(1.0, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The rectangle overshoots the sides and bottom by one unit so that its own soft edges fall
    // outside the clip and the vessel's outline alone shapes the liquid.
    p.drawRect(QRectF(r.left() - 1, levelY, r.width() + 2, r.bottom() - levelY + 1));
    p.setPen(QPen(c.darker(135), 0.9));
    p.drawLine(QPointF(r.left(), levelY), QPointF(r.right(), levelY));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.drawLine(QPointF(r.left(), levelY + 1.2), QPointF(r.right(), levelY + 1.2));
    p.restore();
}

void GlassTube(QPainter& p, const QPointF& a, const QPointF& b, double width)
{
    const QLineF line(a, b);
    p.save();
    p.translate(a);
    // QLineF measures angles counterclockwise and rotate turns clockwise, hence the minus sign;
    // the extra 90 degrees bring the y axis, not the x axis, onto the line. For b straight below a
    // the angle is 270, which gives -360, no turn at all.
    p.rotate(-line.angle() - 90); // local +y runs from a to b
    QPainterPath tube;
    tube.addRoundedRect(QRectF(-width / 2, 0, width, line.length()), width * 0.15, width * 0.15);
    Glass(p, tube, false);
    QPainterPath sheen;
    sheen.moveTo(-width * 0.22, width * 0.3);
    sheen.lineTo(-width * 0.22, line.length() - width * 0.3);
    Highlight(p, sheen, std::max(0.9, width * 0.14), 0.7);
    p.restore();
}

void Frosting(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 180, 205, 120), 0.6));
    for (double y = r.top() + 1.5; y < r.bottom(); y += 2.0)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
}

// Three strokes of one path build the round look: a dark edge at full width, the body at 0.72 and
// a thin shine. A width of 10 leaves 1.4 of edge on each side.
void Hose(QPainter& p, const QPainterPath& path, double width, const QColor& c, bool translucent)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor edge = c.darker(170), body = c, shine = c.lighter(165);
    if (translucent) {
        edge.setAlpha(200);
        body.setAlpha(150);
        shine.setAlpha(170);
    }
    p.setPen(QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(body, width * 0.72, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // Moves only the shine, which is why it comes after the other two strokes. The shift up and to
    // the left is 0.2 widths, so the thin line stays within the body.
    p.translate(-width * 0.12, -width * 0.16);
    p.setPen(QPen(shine, width * 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// base is the middle of the attached end, and the nozzle extends along local +x, so 0 degrees
// points right and angles grow clockwise. The ribs stand out to 0.62 widths on each side, beyond
// the nominal half width.
void Nozzle(QPainter& p, const QPointF& base, double angleDegrees, double length, double width, Finish finish)
{
    p.save();
    p.translate(base);
    p.rotate(angleDegrees);
    // Ribbed olive so the hose holds.
    QPainterPath shape;
    shape.moveTo(0, -width / 2);
    const int ribs = 3;
    // One step is the plain collar and each rib takes one more: a length of 20 gives steps of 5,
    // with crests at 9, 14 and 19 and the last rib ending exactly at 20.
    const double step = length / (ribs + 1);
    shape.lineTo(step, -width / 2);
    for (int i = 0; i < ribs; ++i) {
        const double x = step * (i + 1);
        shape.lineTo(x + step * 0.8, -width * 0.62);
        shape.lineTo(x + step, -width * 0.42);
    }
    shape.lineTo(length, -width * 0.42);
    shape.lineTo(length, width * 0.42);
    // Walks back from the tip, visiting the mirrored points in reverse order, so that the outline
    // closes without crossing itself.
    for (int i = ribs - 1; i >= 0; --i) {
        const double x = step * (i + 1);
        shape.lineTo(x + step, width * 0.42);
        shape.lineTo(x + step * 0.8, width * 0.62);
    }
    shape.lineTo(step, width / 2);
    shape.lineTo(0, width / 2);
    shape.closeSubpath();
    const Shade s = ShadeOf(finish);
    QLinearGradient g(0, -width * 0.6, 0, width * 0.6);
    g.setColorAt(0.0, s.mid);
    g.setColorAt(0.3, s.light);
    g.setColorAt(1.0, s.dark);
    p.setBrush(g);
    p.setPen(QPen(s.line, 0.8));
    p.drawPath(shape);
    p.restore();
}

void Text(QPainter& p, const QRectF& r, const QString& text, double pixelSize, const QColor& c, Qt::Alignment align,
          bool bold)
{
    p.save();
    p.setFont(Font(pixelSize, bold));
    p.setPen(c);
    p.drawText(r, static_cast<int>(align), text);
    p.restore();
}

// Sets text and exponent as one unit: both widths are added before aligning, so centred or
// right-aligned text does not shift by the exponent's width. The rectangle only positions the
// text, which is neither wrapped nor clipped to it.
void TextWithExponent(QPainter& p, const QRectF& r, const QString& text, const QString& exponent, double pixelSize,
                      const QColor& c, Qt::Alignment align, bool bold)
{
    const QFont font = Font(pixelSize, bold), small = Font(pixelSize * 0.62, bold);
    const QFontMetricsF metrics(font), smallMetrics(small);
    const double base = metrics.horizontalAdvance(text);
    const double width = base + smallMetrics.horizontalAdvance(exponent);
    const double x = align & Qt::AlignRight     ? r.right() - width
                     : align & Qt::AlignHCenter ? r.center().x() - width / 2
                                                : r.left();
    // Drawing at a point needs the baseline, not the top edge. Without a top or bottom flag the
    // text is centred: ascent 18 and descent 4 put the baseline 7 below the middle, leaving 11
    // above and below.
    const double baseline = align & Qt::AlignTop      ? r.top() + metrics.ascent()
                            : align & Qt::AlignBottom ? r.bottom() - metrics.descent()
                                                      : r.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    p.save();
    p.setPen(c);
    p.setFont(font);
    p.drawText(QPointF(x, baseline), text);
    p.setFont(small);
    // Raised by most of the height of a small x in the main font, so the lift follows the text
    // size rather than the exponent's.
    p.drawText(QPointF(x + base, baseline - metrics.xHeight() * 0.9), exponent);
    p.restore();
}

} // namespace art
