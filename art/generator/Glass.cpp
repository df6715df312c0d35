/*
 * Paints laboratory glassware with QPainter: flasks, a pressure bottle, condensers, a cold trap,
 * distributor arms, a cork ring and complete glass sets. A Vessel is described in its own frame,
 * with the mouth at the origin and the neck running towards positive y, and one transform carries
 * that frame into the picture. The flask functions build an outline and pass it to a common
 * routine for glass, liquid, frosting and sheen. Painting order decides what covers what
 * throughout, so moving a call changes the picture. GlassSet assembles the parts around fixed
 * joints and chooses the condenser from the set id.
 */
#include "Glass.h"

#include "Paint.h"
#include "UPictureIds.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Slightly translucent, so the glass shows through the tube; Coil lowers the alpha further for the
// far half of each turn.
const QColor CoilColour(58, 132, 190, 225);

// Maps the vessel's own frame to the picture. Points are rotated about the mouth first and then
// moved, so the mouth stays put whatever the angle. Positive angles turn clockwise on screen: at
// 60 degrees the neck direction (0, 1) becomes about (-0.87, 0.5), down to the left.
QTransform VesselTransform(const Vessel& v)
{
    QTransform t;
    t.translate(v.mouth.x(), v.mouth.y());
    t.rotate(v.rotation);
    return t;
}

// Distance from the mouth to the bulb's centre along the neck.
double CentreDistance(const Vessel& v)
{
    // The neck walls meet the bulb along a chord, and the root is the distance from that chord to
    // the centre. Capping half the chord at 0.9 of the radius keeps the root real for a very wide
    // neck. With radius 48, neck width 20 and neck length 28 the result is 28 + sqrt(2304 - 100),
    // about 75.
    const double half = std::min(v.neckWidth / 2, v.radius * 0.9);
    return v.neckLength + std::sqrt(v.radius * v.radius - half * half);
}

// Builds the neck in the vessel's frame, ending in either a ball joint or a thin rim at the mouth.
// The tube runs 0.3 of the radius past the neck length so that it overlaps the bulb, and a union
// of the two leaves no seam.
QPainterPath NeckShape(const Vessel& v)
{
    QPainterPath neck;
    neck.addRect(QRectF(-v.neckWidth / 2, 0, v.neckWidth, v.neckLength + v.radius * 0.3));
    if (v.ballJoint) {
        const double ball = v.neckWidth * 0.78;
        neck.addEllipse(QPointF(0, ball * 0.9), ball, ball);
    } else {
        neck.addRoundedRect(QRectF(-v.neckWidth / 2 - 1.6, -0.5, v.neckWidth + 3.2, 3.4), 1.2, 1.2);
    }
    return neck;
}

// Bulb sheen: a bright arc on the upper left and a faint one low on the right.
void BulbSheen(QPainter& p, const QTransform& t, const QPointF& centre, double radius)
{
    QPainterPath upper;
    const QRectF arc(centre - QPointF(radius * 0.72, radius * 0.72), QSizeF(radius * 1.44, radius * 1.44));
    // Qt measures arc angles in degrees counter-clockwise from three o'clock, so this arc runs
    // from 118 to 180, which is due left. Moving to its start first keeps arcTo from adding a line
    // from the path's origin.
    upper.arcMoveTo(arc, 118);
    upper.arcTo(arc, 118, 62);
    Highlight(p, t.map(upper), std::max(1.4, radius * 0.09), 0.85);
    QPainterPath lower;
    const QRectF inner(centre - QPointF(radius * 0.8, radius * 0.8), QSizeF(radius * 1.6, radius * 1.6));
    lower.arcMoveTo(inner, 300);
    lower.arcTo(inner, 300, 35);
    Highlight(p, t.map(lower), std::max(1.0, radius * 0.05), 0.45);
}

// Shared finish for the bulb flasks. The outline, bulb centre and bottom are given in the vessel's
// frame and must describe the same shape, because the liquid level is worked out from the last two
// and not from the outline.
void DrawVessel(QPainter& p, const Vessel& v, const QPainterPath& local, const QPointF& bulbLocal, double bulbRadius,
                double bottomLocal)
{
    const QTransform t = VesselTransform(v);
    const QPainterPath world = t.map(local);
    Glass(p, world, false);
    if (v.fill > 0) {
        // The liquid stays level however the vessel is tilted.
        const QPointF lowest = t.map(QPointF(0, bottomLocal));
        const QPointF top = t.map(QPointF(0, bottomLocal - 2 * bulbRadius));
        // The mapped bottom point swings sideways when the vessel tilts, so the lowest point of
        // the bulb's circle is taken instead if it lies lower. For radius 48 at 60 degrees the
        // mapped point is only 24 below the centre, while the circle reaches 48. The span is then
        // 96, and a fill of 0.3 puts the surface 28.8 above the bottom.
        const double bottom = std::max(lowest.y(), t.map(bulbLocal).y() + bulbRadius);
        const double span = bottom - std::min(top.y(), t.map(bulbLocal).y() - bulbRadius);
        Liquid(p, world, bottom - span * v.fill, v.liquid);
        p.save();
        // The outline is stroked again because the liquid has been painted over the first one.
        p.setPen(QPen(QColor(colour::GlassLine.red(), colour::GlassLine.green(), colour::GlassLine.blue(), 215), 1.15));
        p.setBrush(Qt::NoBrush);
        p.drawPath(world);
        p.restore();
    }
    p.save();
    // Frosting takes an upright rectangle, so the tilt has to come from the painter. Combining
    // with the current transform, rather than replacing it, keeps any scaling or offset set by the
    // caller.
    p.setTransform(t, true);
    if (!v.ballJoint)
        Frosting(p, QRectF(-v.neckWidth / 2 + 0.6, 3, v.neckWidth - 1.2, v.neckLength * 0.55));
    else
        Frosting(p, QRectF(-v.neckWidth * 0.55, v.neckWidth * 0.35, v.neckWidth * 1.1, v.neckWidth * 0.5));
    QPainterPath neckSheen;
    neckSheen.moveTo(-v.neckWidth * 0.25, 4);
    neckSheen.lineTo(-v.neckWidth * 0.25, v.neckLength);
    p.restore();
    // This path is mapped by hand, so it must be drawn after the restore; under the vessel
    // transform it would be tilted and moved twice.
    Highlight(p, t.map(neckSheen), std::max(1.0, v.neckWidth * 0.12), 0.7);
    BulbSheen(p, t, bulbLocal, bulbRadius);
}

} // namespace

// Uses the same distance and transform as the drawing code, so the point agrees with the painted
// bulb at any rotation.
QPointF BulbCentre(const Vessel& v)
{
    return VesselTransform(v).map(QPointF(0, CentreDistance(v)));
}

void RoundFlask(QPainter& p, const Vessel& v)
{
    // The circle is placed so that the neck walls meet it exactly at the neck length, and its
    // bottom, one radius below the centre, is handed on as the base for the liquid.
    const QPointF c(0, CentreDistance(v));
    QPainterPath bulb;
    bulb.addEllipse(c, v.radius, v.radius);
    const QPainterPath shape = bulb.united(NeckShape(v)).simplified();
    DrawVessel(p, v, shape, c, v.radius, c.y() + v.radius);
}

void PowderFlask(QPainter& p, const Vessel& v)
{
    // Slightly pear-shaped bulb under a wide neck.
    const QPointF c(0, CentreDistance(v));
    QPainterPath bulb;
    // Shifting the ellipse down by 0.05 of the radius while shortening it to 0.95 keeps its bottom
    // exactly one radius below the centre. That is the bottom passed to DrawVessel, so the liquid
    // level still fits.
    bulb.addEllipse(c + QPointF(0, v.radius * 0.05), v.radius, v.radius * 0.95);
    QPainterPath shoulder;
    shoulder.moveTo(-v.neckWidth / 2, v.neckLength * 0.6);
    // The two curves mirror each other about the neck axis; a change to the control points on one
    // side needs the same change on the other, or the bulb becomes lopsided.
    shoulder.cubicTo(-v.neckWidth / 2, v.neckLength + v.radius * 0.2, -v.radius * 0.8, c.y() - v.radius * 0.4,
                     -v.radius * 0.9, c.y());
    shoulder.lineTo(v.radius * 0.9, c.y());
    shoulder.cubicTo(v.radius * 0.8, c.y() - v.radius * 0.4, v.neckWidth / 2, v.neckLength + v.radius * 0.2,
                     v.neckWidth / 2, v.neckLength * 0.6);
    shoulder.closeSubpath();
    const QPainterPath shape = bulb.united(shoulder).united(NeckShape(v)).simplified();
    DrawVessel(p, v, shape, c, v.radius, c.y() + v.radius);

    // The indentations: shaded dimples that read as pushed-in glass.
    const QTransform t = VesselTransform(v);
    p.save();
    p.setTransform(t, true);
    // Each row holds the offset from the bulb centre across and down, as fractions of the radius,
    // then the tilt in degrees. With radius 40 the first dimple lies 20 to the left and 2 below
    // the centre, turned 18 degrees counter-clockwise.
    const double dimples[][3] = {{-0.5, 0.05, -18}, {0.0, 0.25, 0}, {0.5, 0.05, 18}, {-0.28, -0.38, -10}, {0.3, -0.4, 12}};
    for (const auto& d : dimples) {
        const QPointF at = c + QPointF(d[0] * v.radius, d[1] * v.radius);
        p.save();
        p.translate(at);
        p.rotate(d[2]);
        const QRectF oval(-v.radius * 0.11, -v.radius * 0.26, v.radius * 0.22, v.radius * 0.52);
        // The gradient is set up after the translate and rotate, so its dark edge turns with each
        // dimple.
        QLinearGradient g(oval.topLeft(), oval.topRight());
        g.setColorAt(0.0, QColor(90, 150, 200, 150));
        g.setColorAt(0.6, QColor(220, 240, 252, 70));
        g.setColorAt(1.0, QColor(255, 255, 255, 170));
        p.setBrush(g);
        p.setPen(QPen(QColor(62, 122, 168, 150), 0.8));
        p.drawEllipse(oval);
        p.restore();
    }
    p.restore();
}

// Draws a long cylinder with a rounded base. It does its own painting instead of using DrawVessel,
// whose liquid level assumes a round bulb.
void EvaporatingCylinder(QPainter& p, const Vessel& v)
{
    const double w = v.radius * 2;
    const double top = v.neckLength;
    const double height = v.radius * 3.2;
    QPainterPath body;
    body.moveTo(-v.neckWidth / 2, 0);
    body.lineTo(-v.neckWidth / 2, top - v.radius * 0.25);
    body.quadTo(-v.radius, top - v.radius * 0.1, -v.radius, top + v.radius * 0.35);
    body.lineTo(-v.radius, top + height - v.radius);
    // Starts at the left wall and sweeps 180 degrees through the bottom to the right wall. The box
    // is one diameter high, so the arc begins exactly where the wall line ended, at the body
    // height less one radius.
    body.arcTo(QRectF(-v.radius, top + height - 2 * v.radius, w, 2 * v.radius), 180, 180);
    body.lineTo(v.radius, top + v.radius * 0.35);
    body.quadTo(v.radius, top - v.radius * 0.1, v.neckWidth / 2, top - v.radius * 0.25);
    body.lineTo(v.neckWidth / 2, 0);
    body.closeSubpath();
    Vessel joint = v;
    joint.radius = v.neckWidth; // the neck shape only needs a short stub
    const QPainterPath shape = body.united(NeckShape(joint)).simplified();
    const QTransform t = VesselTransform(v);
    const QPainterPath world = t.map(shape);
    Glass(p, world, false);
    if (v.fill > 0) {
        const QRectF r = world.boundingRect();
        // The level is measured on the bounding box of the placed shape, so it stays horizontal
        // when the cylinder is tilted. The box includes the neck, and the factor 0.8 keeps a fill
        // of 1 a fifth of the height below the top: a box 120 high with fill 0.5 gives 48 of
        // liquid.
        Liquid(p, world, r.bottom() - r.height() * v.fill * 0.8, v.liquid);
        p.save();
        p.setPen(QPen(colour::GlassLine, 1.15));
        p.drawPath(world);
        p.restore();
    }
    p.save();
    p.setTransform(t, true);
    Frosting(p, QRectF(-v.neckWidth / 2 + 0.6, 3, v.neckWidth - 1.2, v.neckLength * 0.55));
    p.restore();
    QPainterPath sheen;
    sheen.moveTo(-v.radius * 0.62, top + v.radius * 0.5);
    sheen.lineTo(-v.radius * 0.62, top + height - v.radius * 0.6);
    Highlight(p, t.map(sheen), std::max(1.4, v.radius * 0.12), 0.85);
    QPainterPath right;
    right.moveTo(v.radius * 0.7, top + v.radius * 0.9);
    right.lineTo(v.radius * 0.7, top + height * 0.6);
    Highlight(p, t.map(right), std::max(1.0, v.radius * 0.05), 0.4);
}

// Draws a two-necked bottle that fits the given rectangle, with the necks in the top fifth and a
// shallow layer of liquid at the bottom.
void WoulffBottle(QPainter& p, const QRectF& b)
{
    const double neckW = b.width() * 0.2;
    const double neckH = b.height() * 0.2;
    const double bodyTop = b.top() + neckH;
    QPainterPath body;
    body.addRoundedRect(QRectF(b.left(), bodyTop, b.width(), b.bottom() - bodyTop), b.width() * 0.16, b.width() * 0.16);
    QPainterPath necks;
    // For a width of 100 the necks span 17 to 37 and 63 to 83. The body's corners are rounded by
    // 16, so both necks stand on the flat part of the shoulder; the later frosting loop repeats
    // these positions and must stay in step.
    for (double x : {b.left() + b.width() * 0.27, b.right() - b.width() * 0.27}) {
        necks.addRect(QRectF(x - neckW / 2, b.top() + 2, neckW, neckH + b.width() * 0.1));
        necks.addRoundedRect(QRectF(x - neckW / 2 - 1.5, b.top(), neckW + 3, 3.2), 1, 1);
    }
    const QPainterPath shape = body.united(necks).simplified();
    Glass(p, shape, false);
    // The fill is 18 percent of the body without the necks: a bottle 100 high has a body of 80 and
    // 14.4 of liquid.
    Liquid(p, shape, b.bottom() - (b.bottom() - bodyTop) * 0.18, QColor(214, 222, 170));
    p.save();
    p.setPen(QPen(colour::GlassLine, 1.15));
    p.drawPath(shape);
    // Thick flat base of a pressure bottle.
    p.setPen(QPen(QColor(62, 122, 168, 120), 1.0));
    p.drawLine(QPointF(b.left() + 4, b.bottom() - 3), QPointF(b.right() - 4, b.bottom() - 3));
    p.restore();
    for (double x : {b.left() + b.width() * 0.27, b.right() - b.width() * 0.27})
        Frosting(p, QRectF(x - neckW / 2 + 0.6, b.top() + 3, neckW - 1.2, neckH * 0.6));
    QPainterPath sheen;
    sheen.moveTo(b.left() + b.width() * 0.14, bodyTop + b.height() * 0.12);
    sheen.lineTo(b.left() + b.width() * 0.14, b.bottom() - b.height() * 0.2);
    Highlight(p, sheen, std::max(1.5, b.width() * 0.06), 0.85);
}

namespace {

// A helix seen from the side: the far half of each turn fainter than the near half.
void Coil(QPainter& p, double cx, double top, double bottom, double width, double pitch, double tubeWidth)
{
    // The number of turns need not be whole, so the coil ends exactly at the bottom even in
    // mid-turn. A length of 105 at a pitch of 9.6 gives about 10.9 turns and 525 short segments.
    // The pitch must not be zero.
    const double turns = (bottom - top) / pitch;
    const int steps = std::max(24, static_cast<int>(turns * 48));
    p.save();
    // The far half is drawn first in full, so the near half covers it at the crossings.
    for (int pass = 0; pass < 2; ++pass) {
        const bool front = pass == 1;
        QColor c = CoilColour;
        if (!front)
            c.setAlpha(110);
        p.setPen(QPen(c, front ? tubeWidth : tubeWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
        QPointF last;
        for (int i = 0; i <= steps; ++i) {
            const double t = turns * i / steps;
            const double phase = 2 * std::numbers::pi * t;
            // The cosine swings the tube from side to side while the sine term lowers the near
            // half and raises the far half by up to 0.22 of the pitch, which makes the turns look
            // like loops seen slightly from above.
            const QPointF at(cx + width / 2 * std::cos(phase), top + pitch * t + pitch * 0.22 * std::sin(phase));
            const bool nearSide = std::sin(phase) > 0;
            if (i > 0 && nearSide == front)
                p.drawLine(last, at);
            // Updated for skipped segments too; otherwise the first segment of the next visible
            // half would start from the end of the previous one and cut across the coil.
            last = at;
        }
        if (front) {
            p.setPen(QPen(QColor(255, 255, 255, 150), tubeWidth * 0.3, Qt::SolidLine, Qt::RoundCap));
            for (int i = 1; i <= steps; ++i) {
                const double t0 = turns * (i - 1) / steps, t1 = turns * i / steps;
                const double ph0 = 2 * std::numbers::pi * t0, ph1 = 2 * std::numbers::pi * t1;
                // Only the middle of the near half gets the white glint, shifted up by a fifth of
                // the tube width so that it sits on the upper side of the tube.
                if (std::sin(ph1) <= 0.3)
                    continue;
                p.drawLine(QPointF(cx + width / 2 * std::cos(ph0), top + pitch * t0 + pitch * 0.22 * std::sin(ph0) - tubeWidth * 0.2),
                           QPointF(cx + width / 2 * std::cos(ph1), top + pitch * t1 + pitch * 0.22 * std::sin(ph1) - tubeWidth * 0.2));
            }
        }
    }
    p.restore();
}

// The size is a scale rather than a width: the handle ends two sizes to the right of the centre.
// In the condenser, at 0.48 of its width, the handle therefore reaches well outside the jacket.
void Stopcock(QPainter& p, const QPointF& centre, double size)
{
    // Barrel across the tube, PTFE plug with its handle.
    p.save();
    QPainterPath barrel;
    barrel.addRoundedRect(QRectF(centre.x() - size * 0.9, centre.y() - size * 0.32, size * 1.8, size * 0.64), size * 0.25, size * 0.25);
    Glass(p, barrel, false);
    Disc(p, centre + QPointF(size * 0.95, 0), size * 0.38, Finish::Accent);
    Housing(p, QRectF(centre.x() + size * 1.05, centre.y() - size * 0.16, size * 0.95, size * 0.32), size * 0.12, Finish::Accent);
    p.restore();
}

} // namespace

// The rectangle describes the upright condenser. Rotation turns it about the middle of its bottom
// edge, so the lower neck stays on its joint while the rest leans, to the right for positive
// angles. Everything up to the final restore uses the unrotated coordinates.
void CoilCondenser(QPainter& p, const QRectF& r, double rotation, bool refluxValve, bool waterNozzles)
{
    p.save();
    const QPointF pivot(r.center().x(), r.bottom());
    p.translate(pivot);
    p.rotate(rotation);
    p.translate(-pivot);

    const double w = r.width(), h = r.height(), cx = r.center().x();
    const double capH = h * 0.06;
    const double jacketTop = r.top() + capH + h * 0.03;
    const double jacketBottom = r.bottom() - h * 0.09;
    const double neckW = w * 0.42;

    auto jacket = [&](double top, double bottom) {
        QPainterPath s;
        s.addRoundedRect(QRectF(r.left(), top, w, bottom - top), w * 0.22, w * 0.22);
        return s;
    };
    QPainterPath shape;
    double middleTop = 0, middleBottom = 0;
    if (refluxValve) {
        // The valve splits the jacket into two chambers joined by a narrow piece. For a height of
        // 146 the upper chamber ends about 75 below the top and the lower one begins about 94
        // below it. The joining piece overlaps each chamber by 2 so that the union is one outline.
        middleTop = jacketTop + (jacketBottom - jacketTop) * 0.52;
        middleBottom = middleTop + h * 0.13;
        shape = jacket(jacketTop, middleTop).united(jacket(middleBottom, jacketBottom));
        QPainterPath middle;
        middle.addRect(QRectF(cx - neckW / 2, middleTop - 2, neckW, middleBottom - middleTop + 4));
        shape = shape.united(middle);
    } else {
        shape = jacket(jacketTop, jacketBottom);
    }
    QPainterPath necks;
    necks.addRect(QRectF(cx - neckW / 2, r.top() + capH * 0.6, neckW, jacketTop - r.top()));
    necks.addRect(QRectF(cx - neckW / 2, jacketBottom - 4, neckW, r.bottom() - jacketBottom + 4));
    shape = shape.united(necks).simplified();

    // The nozzles come before the jacket, so the jacket's glass is painted over their inner ends,
    // which reach 3 into it.
    if (waterNozzles) {
        // Water in at the bottom, out at the top, on the right side.
        for (double y : {jacketTop + h * 0.07, jacketBottom - h * 0.08}) {
            QPainterPath olive;
            olive.addRoundedRect(QRectF(r.right() - 3, y - w * 0.08, w * 0.34, w * 0.16), 2, 2);
            Glass(p, olive, false);
            Hose(p, [&] {
                QPainterPath stub;
                stub.moveTo(r.right() + w * 0.3, y);
                stub.lineTo(r.right() + w * 0.42, y);
                return stub;
            }(), w * 0.22, QColor(200, 70, 60));
        }
    }
    Glass(p, shape, false);
    auto coilBetween = [&](double top, double bottom) {
        // The lower limits keep the turns apart and the tube visible when the condenser is drawn
        // small, and the pitch can never reach zero.
        Coil(p, cx, top, bottom, w * 0.66, std::max(5.0, w * 0.2), std::max(1.6, w * 0.075));
    };
    if (refluxValve) {
        coilBetween(jacketTop + h * 0.05, middleTop - h * 0.04);
        coilBetween(middleBottom + h * 0.04, jacketBottom - h * 0.05);
        Stopcock(p, QPointF(cx, (middleTop + middleBottom) / 2), w * 0.48);
    } else {
        coilBetween(jacketTop + h * 0.05, jacketBottom - h * 0.05);
    }
    // Inner return tube of the coil.
    p.setPen(QPen(QColor(58, 132, 190, 120), std::max(1.2, w * 0.05)));
    p.drawLine(QPointF(cx + w * 0.05, jacketTop + h * 0.03), QPointF(cx + w * 0.05, jacketBottom - h * 0.03));

    QPainterPath sheen;
    sheen.moveTo(r.left() + w * 0.13, jacketTop + h * 0.06);
    sheen.lineTo(r.left() + w * 0.13, jacketBottom - h * 0.06);
    Highlight(p, sheen, std::max(1.4, w * 0.07), 0.85);
    Frosting(p, QRectF(cx - neckW / 2 + 0.6, jacketBottom + 2, neckW - 1.2, (r.bottom() - jacketBottom) * 0.6));
    // Screw cap with the vacuum connection on top.
    Housing(p, QRectF(cx - neckW * 0.7, r.top(), neckW * 1.4, capH * 1.3), 2, Finish::Accent);
    Nozzle(p, QPointF(cx, r.top() + 1), -90, capH * 1.4, neckW * 0.42, Finish::Grey);
    p.restore();
}

// Draws the jacket, then the inner finger with its ice, and last the lid and nozzles that cover
// the upper edges. The rectangle must have a positive width, because the ice loops take their step
// from it.
void ColdTrap(QPainter& p, const QRectF& r)
{
    const double w = r.width(), h = r.height(), cx = r.center().x();
    const double lidH = h * 0.08;
    const double bottom = r.bottom() - h * 0.1;
    QPainterPath jacket;
    jacket.addRoundedRect(QRectF(r.left(), r.top() + lidH, w, bottom - r.top() - lidH), w * 0.18, w * 0.18);
    QPainterPath outlet;
    outlet.addRect(QRectF(cx - w * 0.15, bottom - 6, w * 0.3, r.bottom() - bottom + 6));
    const QPainterPath shape = jacket.united(outlet).simplified();
    Glass(p, shape, false);

    // The cold finger and its filling of dry ice.
    const QRectF finger(cx - w * 0.27, r.top() + lidH * 0.5, w * 0.54, h * 0.7);
    QPainterPath fingerShape;
    fingerShape.addRoundedRect(finger, w * 0.2, w * 0.2);
    Glass(p, fingerShape, false);
    p.save();
    // The pieces of ice are laid out past the finger's edges on purpose, and the clip trims them
    // to the glass.
    p.setClipPath(fingerShape);
    p.fillRect(finger.adjusted(0, h * 0.08, 0, 0), QColor(236, 242, 248, 200));
    // The generator starts from the same seed on each call, so the ice does not flicker between
    // repaints. Unsigned arithmetic wraps by definition, and each result lies between 0 and 1
    // inclusive.
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 16) & 0x7FFF) / 32767.0;
    };
    const double chunk = w * 0.12;
    // Rows and columns are closer together than a piece is wide (at least 0.9 of a chunk), so
    // neighbours overlap like a packed filling.
    for (double y = finger.top() + h * 0.09; y < finger.bottom(); y += chunk * 0.75) {
        for (double x = finger.left() - chunk * 0.3; x < finger.right(); x += chunk * 0.9) {
            QPolygonF piece;
            const QPointF at(x + next() * chunk * 0.4, y + next() * chunk * 0.3);
            for (int k = 0; k < 5; ++k) {
                // The corners are 72 degrees apart with a shift of up to 40, so at least 32
                // degrees remain between neighbours. They stay in order and the polygon cannot
                // cross itself.
                const double a = Radians(k * 72 + next() * 40);
                piece << at + QPointF(std::cos(a), std::sin(a)) * chunk * (0.45 + next() * 0.2);
            }
            const int shade = 222 + static_cast<int>(next() * 30);
            p.setBrush(QColor(shade, shade + 2 > 255 ? 255 : shade + 2, 255));
            p.setPen(QPen(QColor(160, 180, 200), 0.7));
            p.drawPolygon(piece);
        }
    }
    // Cold mist above the ice.
    QLinearGradient mist(finger.topLeft(), finger.topLeft() + QPointF(0, h * 0.12));
    mist.setColorAt(0, QColor(255, 255, 255, 200));
    mist.setColorAt(1, QColor(255, 255, 255, 0));
    // The rectangle is a little taller than the gradient; below the last stop the gradient stays
    // fully transparent, so the mist ends without an edge.
    p.fillRect(QRectF(finger.left(), finger.top(), finger.width(), h * 0.14), mist);
    p.restore();
    p.save();
    p.setPen(QPen(colour::GlassLine, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fingerShape);
    p.restore();

    // Frost on the outer jacket marks the cold zone.
    p.save();
    // Keeps the slanted frost strokes inside the rounded corners of the jacket.
    p.setClipPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    for (double y = r.top() + lidH + h * 0.15; y < bottom - h * 0.05; y += 3.2)
        p.drawLine(QPointF(r.left(), y), QPointF(r.left() + w * 0.16, y + 1.5));
    p.restore();
    QPainterPath sheen;
    sheen.moveTo(r.left() + w * 0.1, r.top() + lidH + h * 0.08);
    sheen.lineTo(r.left() + w * 0.1, bottom - h * 0.1);
    Highlight(p, sheen, std::max(1.4, w * 0.05), 0.8);
    // Lid ring holding the finger.
    Housing(p, QRectF(r.left() - 2, r.top() + lidH * 0.3, w + 4, lidH * 0.9), 3, Finish::Grey);
    // Side inlet for the vapour and the vacuum connection.
    Nozzle(p, QPointF(r.right(), r.top() + lidH + h * 0.12), 0, w * 0.25, w * 0.12, Finish::Grey);
}

// Draws a band across a joint with a small dark tab at its right end. At rotation 0 the band is
// horizontal, so for a tilted neck pass the vessel's own rotation.
void JointClip(QPainter& p, const QPointF& centre, double width, double rotation)
{
    p.save();
    p.translate(centre);
    p.rotate(rotation);
    Housing(p, QRectF(-width / 2, -width * 0.14, width, width * 0.28), width * 0.1, Finish::Accent);
    Housing(p, QRectF(width / 2 - 1, -width * 0.09, width * 0.32, width * 0.18), width * 0.06, Finish::Dark);
    p.restore();
}

void Spider(QPainter& p, const QPointF& top, double s, int arms, bool flasks)
{
    const QPointF hub = top + QPointF(0, 58 * s);
    const double spread = arms > 5 ? 150 : 144;
    // Back to front so the arms overlap naturally.
    struct Arm {
        QPointF end;
        double angle;
    };
    std::vector<Arm> ends;
    for (int i = 0; i < arms; ++i) {
        // Spaces the arms evenly: five arms give -72, -36, 0, 36 and 72 degrees, six give -75 to
        // 75 in steps of 30. The lower limit of 1 avoids dividing by zero for a single arm, which
        // then sits at the first angle.
        const double angle = -spread / 2 + spread * i / std::max(1, arms - 1); // from straight down
        const double a = Radians(90 + angle);
        // The middle arm comes forward and so reaches lowest; the outer ones spread wide.
        const double length = (flasks ? 70 : 58) * s;
        const double drop = 1.0 - 0.35 * std::abs(angle) / (spread / 2);
        // With s = 1 and five flask arms, the middle arm ends 70 below the hub, while the outer
        // ones end about 73 to the side and 25 below it.
        ends.push_back({hub + QPointF(std::cos(a) * length * 1.1, std::sin(a) * length * drop + 30 * s * (1 - drop)), angle});
    }
    // All tubes are drawn before any vessel, so the vessels cover the tube ends; the central piece
    // comes last and hides where the tubes meet.
    for (const Arm& arm : ends)
        GlassTube(p, hub, arm.end, 7 * s);
    for (const Arm& arm : ends) {
        Vessel v;
        v.mouth = arm.end;
        v.rotation = -arm.angle * 0.5;
        if (flasks) {
            v.radius = 20 * s;
            v.neckWidth = 8 * s;
            v.neckLength = 10 * s;
            v.fill = 0.0;
            RoundFlask(p, v);
        } else {
            v.radius = 7 * s;
            v.neckWidth = 10 * s;
            v.neckLength = 4 * s;
            QPainterPath sleeve;
            sleeve.moveTo(-v.radius, 0);
            sleeve.lineTo(-v.radius, 34 * s);
            sleeve.arcTo(QRectF(-v.radius, 34 * s - v.radius, 2 * v.radius, 2 * v.radius), 180, 180);
            sleeve.lineTo(v.radius, 0);
            sleeve.closeSubpath();
            QTransform t;
            t.translate(v.mouth.x(), v.mouth.y());
            t.rotate(v.rotation);
            const QPainterPath world = t.map(sleeve);
            Glass(p, world, false);
            QPainterPath sheen;
            sheen.moveTo(-v.radius * 0.45, 4 * s);
            sheen.lineTo(-v.radius * 0.45, 30 * s);
            Highlight(p, t.map(sheen), std::max(1.0, 1.6 * s), 0.8);
        }
    }
    // Central piece: ground joint on top, a round hub.
    QPainterPath body;
    body.addRect(QRectF(top.x() - 9 * s, top.y(), 18 * s, 40 * s));
    body.addEllipse(hub, 22 * s, 17 * s);
    const QPainterPath shape = body.simplified();
    Glass(p, shape, false);
    Frosting(p, QRectF(top.x() - 8.4 * s, top.y() + 3 * s, 16.8 * s, 20 * s));
    QPainterPath sheen;
    sheen.moveTo(top.x() - 4 * s, top.y() + 4 * s);
    sheen.lineTo(top.x() - 4 * s, top.y() + 34 * s);
    Highlight(p, sheen, std::max(1.0, 2.2 * s), 0.8);
    QPainterPath hubSheen;
    const QRectF arc(hub - QPointF(15 * s, 11 * s), QSizeF(30 * s, 22 * s));
    hubSheen.arcMoveTo(arc, 120);
    hubSheen.arcTo(arc, 120, 60);
    Highlight(p, hubSheen, std::max(1.0, 2.2 * s), 0.85);
}

// With front false it paints the shadow and the whole ring, with front true only the front part
// again. Drawing the first, then a flask, then the second makes the flask sit inside the ring.
void CorkRing(QPainter& p, const QPointF& floor, double width, bool front)
{
    const double h = width * 0.26;
    const QRectF outer(floor.x() - width / 2, floor.y() - h, width, h);
    if (!front)
        FloorShadow(p, floor + QPointF(0, 1), width * 0.62, 5);
    QPainterPath ring;
    ring.addEllipse(outer);
    QPainterPath hole;
    // The hole is shifted upwards, so the front lip looks thicker than the back: for a width of
    // 100 the ring is 26 high, with 5.7 behind the hole and 11.7 in front.
    hole.addEllipse(outer.adjusted(width * 0.16, h * 0.22, -width * 0.16, -h * 0.45));
    p.save();
    // The clip starts close to the middle of the hole, so the back rim is not painted over the
    // flask. Intersecting respects a clip the caller has already set.
    if (front)
        p.setClipRect(QRectF(outer.left() - 2, outer.center().y() - h * 0.12, outer.width() + 4, h), Qt::IntersectClip);
    QRadialGradient g(outer.center() - QPointF(width * 0.15, h * 0.3), width * 0.6);
    g.setColorAt(0, QColor(222, 182, 132));
    g.setColorAt(1, QColor(160, 112, 66));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 80, 44), 1));
    p.drawPath(ring.subtracted(hole));
    p.restore();
}

Vessel Standing(double x, double restY, double radius, double neckWidth, double neckLength, bool ballJoint)
{
    Vessel v;
    v.radius = radius;
    v.neckWidth = neckWidth;
    v.neckLength = neckLength;
    v.ballJoint = ballJoint;
    // Works backwards from the resting height, so the bulb's lowest point touches restY while the
    // vessel is upright. The sizes must be set before this line because CentreDistance reads them.
    // Radius 40, neck width 16 and neck length 18 put the mouth about 97 above restY.
    v.mouth = QPointF(x, restY - radius - CentreDistance(v));
    return v;
}

// Paints a complete set in fixed coordinates: flask and receiver first, then the distributor head
// over their joints, then the condenser on top. Other parts are placed from the two distributor
// points, but the start of the duct is a separate constant and must be moved along with them.
void GlassSet(QPainter& p, int set)
{
    const QPointF distributorTop(186, 176);
    const QPointF distributorBottom(186, 228);
    FloorShadow(p, QPointF(130, 332), 120, 10, 0.8);

    // Evaporating flask on the vapour duct, which rises to the distributor.
    const QPointF ductStart(178, 198);
    // The duct falls to the left at 30 degrees below horizontal, which is the direction a vessel's
    // neck takes at a rotation of 60. The two angles belong together; changing one alone bends the
    // flask away from its duct.
    const QPointF ductEnd = ductStart + QPointF(-std::cos(Radians(30)), std::sin(Radians(30))) * 60;
    // Multiplying the reversed direction by -4 carries the tube 4 past the flask's mouth, so no
    // gap shows at the joint.
    GlassTube(p, ductStart, ductEnd + QPointF(std::cos(Radians(30)), -std::sin(Radians(30))) * -4, 15);
    Vessel flask;
    flask.mouth = ductEnd;
    flask.rotation = 60;
    flask.radius = 48;
    flask.neckWidth = 20;
    flask.neckLength = 28;
    flask.fill = 0.3;
    flask.liquid = colour::Sample;
    RoundFlask(p, flask);
    JointClip(p, ductEnd + QPointF(-std::cos(Radians(30)), std::sin(Radians(30))) * 8, 28, 60);

    // Receiving flask on its ball joint below the distributor.
    Vessel receiver;
    receiver.mouth = distributorBottom;
    receiver.radius = 40;
    receiver.neckWidth = 16;
    receiver.neckLength = 18;
    receiver.ballJoint = true;
    receiver.fill = 0.28;
    receiver.liquid = colour::Distillate;
    RoundFlask(p, receiver);

    // Distributor: the glass head joining duct, condenser and receiver.
    QPainterPath head;
    // Reaches from 4 above the upper joint to 2 below the lower one, so it overlaps the parts
    // attached at both ends.
    head.addRoundedRect(QRectF(distributorTop.x() - 14, distributorTop.y() - 4, 28, distributorBottom.y() - distributorTop.y() + 6), 6, 6);
    Glass(p, head);
    JointClip(p, distributorBottom + QPointF(0, 8), 30);

    // Each rectangle is centred on the distributor and ends at its top, which is also the point a
    // tilted condenser turns about. Keep both when changing a size, or the part leaves its joint.
    switch (set) {
    case PictureIds::GlassSetQ2:
        CoilCondenser(p, QRectF(distributorTop.x() - 23, distributorTop.y() - 150, 46, 150), 34);
        break;
    case PictureIds::GlassSetQ4:
        CoilCondenser(p, QRectF(distributorTop.x() - 24, distributorTop.y() - 146, 48, 146));
        break;
    case PictureIds::GlassSetQ7:
        ColdTrap(p, QRectF(distributorTop.x() - 36, distributorTop.y() - 140, 72, 140));
        break;
    // An id not listed above still gives a full picture, with the upright condenser and its reflux
    // valve.
    default:
        CoilCondenser(p, QRectF(distributorTop.x() - 24, distributorTop.y() - 146, 48, 146), 0, true);
        break;
    }
}

} // namespace art
