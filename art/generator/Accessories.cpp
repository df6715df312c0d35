/*
 * Draws the accessory pictures, one free function per product, from fixed coordinates in picture
 * units with y growing downwards. The functions share no state beyond the painter they are handed,
 * and the ones that change its pen, brush or transform do so between save and restore, so they can
 * be called in any order. Within a picture the order of calls matters: later shapes hide earlier
 * ones, which is how sockets, rods and cable ends vanish behind housings. The hood and the shield
 * first draw the lowered evaporator and then repeat its frame, so that their own shapes can use
 * the evaporator's coordinates.
 */
#include "Accessories.h"

#include "Evaporator.h"
#include "Glass.h"
#include "Paint.h"

#include <cmath>

namespace art {

namespace {

// Standing line of the products. The picture is 377 high, which leaves 37 below it for shadows.
constexpr double FloorY = 340;
// Middle of the 321 wide picture; bodies and shadows are mostly placed relative to it, so a change
// here moves whole products but not the shapes given in plain numbers.
constexpr double MidX = 160;

// A hose in one fixed dark colour, so that sensor and remote cables match; callers choose only
// path and width.
void Cable(QPainter& p, const QPainterPath& path, double width = 3.0)
{
    Hose(p, path, width, QColor(44, 48, 54));
}

// Round instrument plug at the end of a cable.
void Plug(QPainter& p, const QPointF& at, double angle, double s = 1)
{
    // Moves the origin to the cable's end and turns the x axis along the plug, so angle 0 points
    // right and positive angles turn clockwise. The two housings overlap by one unit times s to
    // leave no gap: at s = 1.4 the first runs from 0 to 16.8 and the second from 15.4 to 35.
    p.save();
    p.translate(at);
    p.rotate(angle);
    Housing(p, QRectF(0, -5 * s, 12 * s, 10 * s), 2 * s, Finish::Dark);
    Housing(p, QRectF(11 * s, -7 * s, 14 * s, 14 * s), 3 * s, Finish::Steel);
    p.restore();
}

// The evaporator with its flask lowered, placed so that the bath sits in the picture's
// lower left; the protection accessories are drawn over it.
void EvaporatorFrame(QPainter& p)
{
    // Changes the painter without saving it, so callers must wrap it in save and restore. A point
    // is scaled first and then shifted: the evaporator's floor at 312 lands on 34 + 0.98 * 312 =
    // 339.76, practically on FloorY.
    p.translate(6, 34);
    p.scale(0.98, 0.98);
}

void LoweredEvaporator(QPainter& p)
{
    // Restores the painter before returning, which is why the callers apply EvaporatorFrame again
    // for their own shapes.
    p.save();
    EvaporatorFrame(p);
    EvaporatorPose pose;
    // Full travel puts the flask in the bath; the other pose fields keep their defaults.
    pose.lowered = 1;
    Evaporator(p, pose);
    p.restore();
}

} // namespace

void ChillerPicture(QPainter& p, bool mini)
{
    // The outer size includes the gap under the body: the large model ends 14 above the floor for
    // its castors, the mini 5 above it for flat feet.
    const double w = mini ? 136 : 184, h = mini ? 156 : 236;
    const QRectF body(MidX - w / 2, FloorY - h, w, h - (mini ? 5 : 14));
    FloorShadow(p, QPointF(MidX, FloorY + 1), w * 0.62, 8);
    // Coolant connections on the side, with hose ends.
    for (int i = 0; i < 2; ++i) {
        // Starts 2 inside the side wall, so the body drawn afterwards covers the inner end. The
        // second connection sits 18 below the first.
        const QPointF at(body.right() - 2, body.top() + (mini ? 62 : 88) + i * 18);
        Nozzle(p, at, 0, 16, 8, Finish::Steel);
        QPainterPath hose;
        hose.moveTo(at + QPointF(16, 0));
        // The second hose bends lower than the first. Counting the 18 between the sockets, its end
        // lies 28 below the first one's, which keeps the two colours apart.
        hose.cubicTo(at + QPointF(34, 0), at + QPointF(40, 14 + i * 6), at + QPointF(44, 40 + i * 10));
        Hose(p, hose, 8, i == 0 ? QColor(60, 120, 200) : QColor(200, 70, 60));
    }
    // Must follow the connections, since it hides their inner ends.
    Housing(p, body, 10, Finish::White);
    // Filler cap of the reservoir and the accent band along the top.
    Disc(p, QPointF(body.left() + 26, body.top() + 1), 10, Finish::Dark);
    p.fillRect(QRectF(body.left() + 1, body.top() + 12, body.width() - 2, 4), colour::Accent);

    // Panel, keys, name and grille are placed from one another, so a changed panel height shifts
    // everything below it.
    const QRectF panel(body.left() + 12, body.top() + 26, body.width() - 24, mini ? 40 : 52);
    Housing(p, panel, 6, Finish::Grey);
    // The screen takes 58 % of the panel and the keys get the rest. On the mini that is tight: the
    // screen ends at 70.96 of the panel's 112 and the second key at 110.96, so a larger share
    // would push the key over the edge.
    const QRectF screen(panel.left() + 6, panel.top() + 6, panel.width() * 0.58, panel.height() - 12);
    p.save();
    p.setPen(QPen(QColor(10, 12, 16), 1));
    p.setBrush(QColor(22, 26, 30));
    p.drawRoundedRect(screen, 2, 2);
    p.restore();
    // The mini cools to a fixed 7 °C; the Frigon shows the bottom of its range. Whole degrees
    // and a space before the unit read right in every language.
    const QString shown = mini ? QStringLiteral("7 °C") : QStringLiteral("\u221210 °C");
    // Right alignment keeps the unit in the same place whatever the length of the number; the 4 on
    // the right is the gap to the screen's edge.
    Text(p, screen.adjusted(2, 0, -4, 0), shown, mini ? 14 : 18, QColor(255, 110, 70), Qt::AlignRight | Qt::AlignVCenter,
         true);
    const double keyY = panel.center().y();
    for (int i = 0; i < 2; ++i)
        Housing(p, QRectF(screen.right() + 8 + i * 18, keyY - 7, 14, 14), 3, i == 0 ? Finish::Accent : Finish::White);
    Text(p, QRectF(body.left() + 14, panel.bottom() + 4, body.width() - 28, 18), mini ? QStringLiteral("FRIGON mini") : QStringLiteral("FRIGON"),
         mini ? 13 : 16, colour::AccentDark, Qt::AlignLeft | Qt::AlignVCenter, true);
    // Condenser grille over the lower front.
    const QRectF grille(body.left() + 14, panel.bottom() + 28, body.width() - 28, body.bottom() - panel.bottom() - 42);
    // The grille's height is worked out so that it ends 14 above the body's lower edge in both
    // sizes: 102 high on the large model, 43 on the mini.
    Housing(p, grille, 4, Finish::Grey);
    Vents(p, grille.adjusted(8, 4, -8, -4), mini ? 6 : 11);
    // The supports fill the gap left under the body, castors on the large model and feet on the
    // mini. The body's bottom margin has to change together with them.
    if (!mini) {
        for (double x : {body.left() + 20, body.right() - 20}) {
            Disc(p, QPointF(x, FloorY - 8), 8, Finish::Dark);
            Disc(p, QPointF(x, FloorY - 8), 3, Finish::Steel);
        }
    } else {
        // These are left edges, not centres: with feet 18 wide, left + 10 and right - 28 both
        // leave 10 to the side of the body.
        for (double x : {body.left() + 10, body.right() - 28})
            Housing(p, QRectF(x, FloorY - 6, 18, 6), 2, Finish::Dark);
    }
}

void VacuumControllerPicture(QPainter& p)
{
    // Controller on its holder rod, hoses to the evaporator and the pump.
    Housing(p, QRectF(MidX + 58, 60, 9, FloorY - 64), 3, Finish::Steel);
    // The rod ends at 336, inside this base, which starts at 330 and so covers the rod's lower
    // end.
    Housing(p, QRectF(MidX + 30, FloorY - 10, 92, 10), 4, Finish::Grey);
    FloorShadow(p, QPointF(MidX + 76, FloorY + 1), 60, 5);
    // Spans x 64 to 240 and is painted later than the rod at 218 to 227, so the rod seems to pass
    // behind the controller.
    const QRectF body(MidX - 96, 118, 176, 132);
    for (int i = 0; i < 2; ++i) {
        const QPointF at(body.left() + 44 + i * 60, body.bottom() - 2);
        // Angle 90 points the socket down. The hose starts 16 lower, at the socket's end, and its
        // first control point lies straight below, so it leaves in line before it swings aside.
        Nozzle(p, at, 90, 16, 9, Finish::Steel);
        QPainterPath hose;
        hose.moveTo(at + QPointF(0, 16));
        hose.cubicTo(at + QPointF(0, 40), at + QPointF(i == 0 ? -40 : 30, 44), at + QPointF(i == 0 ? -60 : 50, 78));
        Hose(p, hose, 9, QColor(70, 76, 84));
    }
    // Reaches 8 into the body, which is drawn next and covers that part.
    Housing(p, QRectF(body.right() - 8, body.center().y() - 16, 30, 32), 5, Finish::Grey);
    Housing(p, body, 12, Finish::White);
    p.fillRect(QRectF(body.left() + 1, body.bottom() - 18, body.width() - 2, 4), colour::Accent);
    const QRectF screen(body.left() + 16, body.top() + 16, 112, 66);
    Housing(p, screen.adjusted(-4, -4, 4, 4), 6, Finish::Dark);
    p.save();
    // Gradient points are in the painter's coordinates, not relative to the shape, so they have to
    // follow the screen rectangle.
    QLinearGradient g(screen.topLeft(), screen.bottomLeft());
    g.setColorAt(0, QColor(26, 58, 92));
    g.setColorAt(1, QColor(10, 22, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(screen);
    p.restore();
    // The number takes the upper part of the screen, from 6 to 40, and the unit the strip below
    // it, both with the same right margin of 8 so that their ends line up.
    Text(p, QRectF(screen.left(), screen.top() + 6, screen.width() - 8, 34), QStringLiteral("350"), 30, Qt::white,
         Qt::AlignRight | Qt::AlignVCenter, true);
    Text(p, QRectF(screen.left(), screen.top() + 40, screen.width() - 8, 14), QStringLiteral("mbar"), 12,
         QColor(120, 220, 230), Qt::AlignRight | Qt::AlignVCenter);
    // Shares its height with the unit line. The two stay apart because this text is aligned left
    // in a box 50 wide and the unit is aligned right on a screen 112 wide.
    Text(p, QRectF(screen.left() + 6, screen.top() + 44, 50, 16), QStringLiteral("AUTO"), 10, QColor(255, 190, 70),
         Qt::AlignLeft | Qt::AlignVCenter, true);
    Knob(p, QPointF(body.right() - 28, body.top() + 48), 17);
    Text(p, QRectF(body.left() + 16, body.bottom() - 44, 150, 22), QStringLiteral("REGULON automatic"), 13,
         colour::AccentDark, Qt::AlignLeft | Qt::AlignVCenter, true);
}

void TemperatureSensorPicture(QPainter& p)
{
    FloorShadow(p, QPointF(MidX, FloorY + 1), 130, 7, 0.7);
    // Probe running down to the left from its grip; the cable loops to the instrument plug.
    const QPointF grip(214, 140);
    const double angle = 124;
    // Finds the back end of the grip in picture coordinates, because the cable is drawn before the
    // painter is turned. Going 66 backwards along 124 degrees from (214, 140) gives about (250.9,
    // 85.3). The 66 must match the left edge of the grip's housing in the turned frame below.
    const QPointF gripEnd = grip + QPointF(std::cos(Radians(angle)), std::sin(Radians(angle))) * -66;
    QPainterPath cable;
    cable.moveTo(gripEnd);
    cable.cubicTo(gripEnd + QPointF(40, -40), QPointF(310, 160), QPointF(286, 240));
    // Leaves the joint at (286, 240) in nearly the direction the first curve arrived in, (-20, 60)
    // after (-24, 80), so no kink shows.
    cable.cubicTo(QPointF(266, 300), QPointF(200, 300), QPointF(190, 318));
    Cable(p, cable, 5);
    Plug(p, QPointF(190, 318), 160, 1.4);
    // From here x runs down the probe from the grip, and the parts can be plain upright
    // rectangles. The thin tip ends at 180, which is about (113, 289) in the picture.
    p.save();
    p.translate(grip);
    p.rotate(angle);
    Housing(p, QRectF(-4, -5, 150, 10), 5, Finish::Steel);
    Housing(p, QRectF(146, -2.5, 34, 5), 2.5, Finish::Steel);
    // Drawn after the rod so that it covers the rod's upper end, from -4 to 4.
    Housing(p, QRectF(-66, -12, 70, 24), 10, Finish::Dark);
    p.fillRect(QRectF(-16, -12, 5, 24), colour::Accent);
    p.restore();
    // Badge naming the sensor.
    const QRectF badge(26, 46, 94, 58);
    Housing(p, badge, 10, Finish::Accent);
    // The two texts share the badge's height of 58: the letter gets 4 to 36 and the small word 34
    // to 54.
    Text(p, badge.adjusted(0, 4, 0, -22), QStringLiteral("T"), 28, Qt::white, Qt::AlignCenter, true);
    Text(p, badge.adjusted(0, 34, 0, -4), QStringLiteral("auto"), 12, Qt::white, Qt::AlignCenter, true);
}

void RemoteControlPicture(QPainter& p)
{
    FloorShadow(p, QPointF(MidX + 10, FloorY + 1), 110, 7, 0.8);
    QPainterPath cable;
    // The start is set by hand to meet the tilted handset. Seen in the handset's frame it lies at
    // y = 110 * cos 8 = 108.9, just at the lower edge at 108. Another tilt or origin needs another
    // start point.
    cable.moveTo(MidX, 300);
    cable.cubicTo(MidX, 340, 250, 300, 270, 334);
    Cable(p, cable, 4);
    p.save();
    // The handset is laid out upright around this point and then tilted 8 degrees anticlockwise.
    // Shadow and cable stay outside the turned frame because they belong to the floor.
    p.translate(MidX, 190);
    p.rotate(-8);
    const QRectF body(-62, -128, 124, 236);
    Housing(p, body, 16, Finish::White);
    p.fillRect(QRectF(body.left() + 1, body.top() + 20, body.width() - 2, 4), colour::Accent);
    const QRectF screen(body.left() + 12, body.top() + 34, body.width() - 24, 74);
    Housing(p, screen.adjusted(-3, -3, 3, 3), 5, Finish::Dark);
    p.fillRect(screen, QColor(18, 40, 66));
    // A title strip 12 high; the name is set into a box of the same height, and the first value
    // starts 2 below it.
    p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), 12), colour::Accent);
    Text(p, QRectF(screen.left() + 4, screen.top(), screen.width(), 12), QStringLiteral("Solvix"), 8, Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter, true);
    TextWithExponent(p, QRectF(screen.left(), screen.top() + 14, screen.width() - 6, 24), QStringLiteral("120 min"),
                     QStringLiteral("\u22121"), 15, Qt::white, Qt::AlignRight | Qt::AlignVCenter, true);
    Text(p, QRectF(screen.left(), screen.top() + 40, screen.width() - 6, 24), QStringLiteral("60 °C"), 15, QColor(255, 176, 64),
         Qt::AlignRight | Qt::AlignVCenter, true);
    // Membrane keys: arrows, start and stop.
    const QPointF pad(0, body.top() + 150);
    // Offsets of the four arrow keys from the middle of the pad. With keys 20 by 18 their inner
    // edges stop 12 and 11 from the centre, which leaves room for the round key.
    for (const QPointF& d : {QPointF(0, -20), QPointF(0, 20), QPointF(-22, 0), QPointF(22, 0)})
        Housing(p, QRectF(pad.x() + d.x() - 10, pad.y() + d.y() - 9, 20, 18), 4, Finish::Grey);
    Disc(p, pad, 8, Finish::Steel);
    Housing(p, QRectF(body.left() + 14, body.bottom() - 36, 40, 22), 6, Finish::Accent);
    Housing(p, QRectF(body.right() - 54, body.bottom() - 36, 40, 22), 6, Finish::Dark);
    // The caption boxes repeat the rectangles of the two keys, so move key and caption together.
    Text(p, QRectF(body.left() + 14, body.bottom() - 36, 40, 22), QStringLiteral("START"), 8, Qt::white, Qt::AlignCenter, true);
    Text(p, QRectF(body.right() - 54, body.bottom() - 36, 40, 22), QStringLiteral("STOP"), 8, Qt::white, Qt::AlignCenter, true);
    p.restore();
}

void BoilingSensorPicture(QPainter& p)
{
    FloorShadow(p, QPointF(MidX, FloorY + 1), 120, 7, 0.7);
    const double x = MidX - 20;
    // Cable from the head up and round to its plug.
    QPainterPath cable;
    // Begins at the top edge of the sensor head, which is drawn last and covers the joint.
    cable.moveTo(x, 60);
    cable.cubicTo(x, 16, 276, 24, 268, 130);
    cable.cubicTo(262, 220, 290, 280, 256, 318);
    Cable(p, cable, 4.5);
    Plug(p, QPointF(256, 318), 150, 1.3);
    // The sensor rod, reaching down into the vapour, held in a glass adapter with ground joint.
    Housing(p, QRectF(x - 4, 80, 8, 236), 4, Finish::Steel);
    // The thinner tip starts at 300, inside the rod that ends at 316, so the step between them has
    // no gap.
    Housing(p, QRectF(x - 2.5, 300, 5, 22), 2.5, Finish::Steel);
    // The wide part and the neck overlap from 146 to 152. Simplifying merges them into one
    // outline; otherwise the edges inside the overlap would be drawn across the glass.
    QPainterPath adapter;
    adapter.addRoundedRect(QRectF(x - 22, 90, 44, 62), 9, 9);
    adapter.addRect(QRectF(x - 14, 146, 28, 46));
    const QPainterPath adapterShape = adapter.simplified();
    // The side tube starts 4 inside the adapter's wall and is drawn before it, so the adapter's
    // glass runs over the joint.
    GlassTube(p, QPointF(x + 18, 114), QPointF(x + 58, 114), 16);
    Glass(p, adapterShape);
    // Stays 0.6 inside the neck on both sides, so the ground surface does not cover the glass
    // outline.
    Frosting(p, QRectF(x - 13.4, 156, 26.8, 32));
    Housing(p, QRectF(x - 18, 60, 36, 32), 6, Finish::Accent);
    Vents(p, QRectF(x - 14, 65, 28, 22), 5, true);
    // No product name: the SmartBoil sensor is another item, and a name here would read as it.
}

void FoamBrakePicture(QPainter& p)
{
    FloorShadow(p, QPointF(MidX, FloorY + 1), 120, 7, 0.7);
    // The foam brake: joints at both ends, a wide bulb with the inner tube that stops foam.
    const double x = 128;
    // The pieces must overlap for a closed outline. At the upper joint's half width of 14 the bulb
    // begins at about 104.2, and the joint reaches down to 106, so no notch is left where they
    // meet.
    QPainterPath body;
    body.addRect(QRectF(x - 14, 46, 28, 60));
    body.addEllipse(QPointF(x, 186), 62, 84);
    body.addRect(QRectF(x - 18, 260, 36, 66));
    body.addRoundedRect(QRectF(x - 21, 318, 42, 5), 1.5, 1.5);
    const QPainterPath shape = body.simplified();
    Glass(p, shape, false);
    GlassTube(p, QPointF(x, 100), QPointF(x, 214), 16);
    Frosting(p, QRectF(x - 13.4, 48, 26.8, 44));
    Frosting(p, QRectF(x - 17.4, 280, 34.8, 38));
    QPainterPath sheen;
    const QRectF arc(QPointF(x - 46, 126), QSizeF(92, 120));
    // Angles count anticlockwise from three o'clock, so 125 with a sweep of 70 follows the upper
    // left side. The move is needed because arcTo on an empty path would first draw a line from
    // the origin.
    sheen.arcMoveTo(arc, 125);
    sheen.arcTo(arc, 125, 70);
    Highlight(p, sheen, 4, 0.85);
    // Flask clamp beside it: the clip that holds the flask on the joint.
    p.save();
    // The clamp is laid out around its own centre, so moving it takes one change here.
    p.translate(250, 230);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 30, 30);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 20, 20);
    QPainterPath gap;
    gap.addRect(QRectF(-8, -34, 16, 16));
    // A band between radius 20 and 30, opened at the top by a gap 16 wide. The jaws stand on both
    // sides of the gap and the bolt crosses it, so they are drawn afterwards.
    HousingPath(p, ring.subtracted(hole).subtracted(gap), Finish::Accent);
    Housing(p, QRectF(-22, -44, 14, 16), 4, Finish::Accent);
    Housing(p, QRectF(8, -44, 14, 16), 4, Finish::Accent);
    Housing(p, QRectF(-26, -40, 52, 7), 3, Finish::Steel);
    Disc(p, QPointF(30, -36), 8, Finish::Dark);
    p.restore();
}

void BasePlatePicture(QPainter& p)
{
    // A heating plate: white body, the round plate on top seen at a low angle, knob and lamp.
    const QRectF body(MidX - 112, 232, 224, 92);
    FloorShadow(p, QPointF(MidX, FloorY + 1), 140, 8);
    Housing(p, body, 14, Finish::White);
    p.fillRect(QRectF(body.left() + 1, body.bottom() - 22, body.width() - 2, 4), colour::Accent);
    for (double x : {body.left() + 14, body.right() - 40})
        Housing(p, QRectF(x, FloorY - 16, 26, 9), 3, Finish::Dark);
    // Overlaps the body's top edge: it begins 26 above it and ends 18 below, which gives the view
    // from a low angle.
    const QRectF plate(body.left() + 8, body.top() - 26, body.width() - 16, 44);
    p.save();
    QLinearGradient rim(plate.topLeft(), plate.bottomLeft());
    rim.setColorAt(0, QColor(236, 240, 243));
    rim.setColorAt(1, QColor(150, 160, 170));
    p.setPen(QPen(colour::Outline, 1));
    p.setBrush(rim);
    // The same ellipse 8 lower forms the plate's thickness. The top ellipse then covers all but a
    // crescent at the front, so this one has to come first.
    p.drawEllipse(plate.translated(0, 8));
    // The bright spot lies up and to the left of the centre. The far right edge is outside the
    // radius, and there the gradient simply continues its last colour.
    QRadialGradient top(plate.center() - QPointF(plate.width() * 0.2, 6), plate.width() * 0.6);
    top.setColorAt(0, QColor(250, 251, 252));
    top.setColorAt(0.6, QColor(210, 216, 222));
    top.setColorAt(1, QColor(170, 178, 186));
    p.setBrush(top);
    p.drawEllipse(plate);
    p.setPen(QPen(QColor(150, 160, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    // Both axes shrink by the same factor, so the rings keep the plate's perspective: 156 by 33
    // and 104 by 22.
    for (double k : {0.75, 0.5})
        p.drawEllipse(QRectF(plate.center().x() - plate.width() * k / 2, plate.center().y() - plate.height() * k / 2,
                             plate.width() * k, plate.height() * k));
    p.restore();
    Knob(p, QPointF(body.right() - 46, body.top() + 40), 18);
    Led(p, QPointF(body.left() + 30, body.top() + 40), 4, QColor(250, 120, 40));
    Text(p, QRectF(body.left() + 44, body.top() + 28, 100, 24), QStringLiteral("SOLVIX"), 14, colour::AccentDark,
         Qt::AlignLeft | Qt::AlignVCenter, true);
}

void HoodPicture(QPainter& p)
{
    LoweredEvaporator(p);
    // A hood of tinted acrylic over bath and flask, hinged at the drive side.
    p.save();
    // Puts the painter back into the evaporator's coordinates. The hood's lower edge at 240 is the
    // height of the bath's front rim there.
    EvaporatorFrame(p);
    QPainterPath hood;
    hood.moveTo(4, 240);
    hood.cubicTo(2, 150, 60, 128, 118, 140);
    hood.cubicTo(150, 146, 166, 180, 162, 240);
    hood.closeSubpath();
    QLinearGradient tint(0, 130, 170, 240);
    // Low alpha values keep bath and flask visible through the hood; an opaque colour would hide
    // the evaporator already drawn.
    tint.setColorAt(0, QColor(150, 186, 214, 80));
    tint.setColorAt(1, QColor(90, 130, 170, 95));
    p.setBrush(tint);
    p.setPen(QPen(QColor(50, 90, 130, 200), 1.6));
    p.drawPath(hood);
    QPainterPath sheen;
    sheen.moveTo(16, 214);
    sheen.cubicTo(14, 170, 48, 150, 92, 148);
    Highlight(p, sheen, 4, 0.8);
    // Frame and handle.
    p.setPen(QPen(colour::AccentDark, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 240), QPointF(162, 240));
    Housing(p, QRectF(44, 132, 34, 9), 4, Finish::Accent);
    Disc(p, QPointF(158, 176), 5, Finish::Steel);
    p.restore();
}

void ShieldPicture(QPainter& p)
{
    LoweredEvaporator(p);
    // A clear shield clamped on the bath rim in front of the flask.
    p.save();
    EvaporatorFrame(p);
    QPainterPath shield;
    // The top edge rises from 150 on the left to 138 on the right, and the two quadratic curves
    // round the corners. The lower edge at 246 lies just below the bath's front rim at 240.
    shield.moveTo(0, 246);
    shield.lineTo(0, 168);
    shield.quadTo(0, 152, 18, 150);
    shield.lineTo(150, 138);
    shield.quadTo(164, 138, 164, 152);
    shield.lineTo(164, 246);
    shield.closeSubpath();
    p.setBrush(QColor(160, 196, 222, 80));
    p.setPen(QPen(QColor(40, 90, 130, 220), 2.2));
    p.drawPath(shield);
    QPainterPath sheen;
    sheen.moveTo(14, 230);
    sheen.lineTo(14, 170);
    sheen.lineTo(60, 162);
    Highlight(p, sheen, 4, 0.85);
    Highlight(p, [] {
        QPainterPath s;
        s.moveTo(130, 160);
        s.lineTo(148, 158);
        return s;
    }(), 3, 0.6);
    // Clamps on the rim.
    for (double x : {30.0, 132.0}) {
        // Spans 232 to 252, across both the rim and the lower edge of the shield, so the clamp
        // appears to hold the two together.
        Housing(p, QRectF(x - 9, 232, 18, 20), 3, Finish::Accent);
        Screw(p, QPointF(x, 242), 3);
    }
    p.restore();
}

void HoseSetPicture(QPainter& p)
{
    // Two coils lying on the floor: the thick vacuum hose and the water hose.
    auto coil = [&](const QPointF& c, double rx, double ry, int turns, double width, const QColor& colour, bool clear) {
        // Stacks a coil from bottom to top, each turn painted over the one before. A turn moves up
        // by 0.55 of the hose width and shrinks slightly: with width 11 the sixth turn sits 30.25
        // higher and its half width has gone from 82 to 72.1.
        FloorShadow(p, c + QPointF(0, ry + 6), rx * 1.1, 8, 0.8);
        for (int i = 0; i < turns; ++i) {
            QPainterPath loop;
            const double shrink = i * width * 0.9;
            loop.addEllipse(c + QPointF(i * 1.2, -i * width * 0.55), rx - shrink * 0.2, ry - shrink * 0.1);
            Hose(p, loop, width, colour, clear);
        }
    };
    coil(QPointF(110, 268), 82, 42, 6, 11, QColor(62, 66, 72), false);
    coil(QPointF(220, 150), 78, 38, 6, 8.5, QColor(150, 200, 232), true);
    // Hose ends and their tags.
    QPainterPath end1;
    // Starts on the right side of the thick coil, whose lowest turn reaches x = 192, so the loose
    // end seems to come out of it. Width and colour have to repeat those of the coil.
    end1.moveTo(184, 262);
    end1.cubicTo(214, 262, 236, 290, 262, 300);
    Hose(p, end1, 11, QColor(62, 66, 72));
    QPainterPath end2;
    // The same for the water hose, which leaves its coil on the left, where the lowest turn
    // reaches x = 142.
    end2.moveTo(144, 142);
    end2.cubicTo(120, 140, 96, 120, 70, 114);
    Hose(p, end2, 8.5, QColor(150, 200, 232), true);
    auto tag = [&](const QRectF& r, const QString& text) {
        Housing(p, r, 6, Finish::Accent);
        Text(p, r, text, 15, Qt::white, Qt::AlignCenter, true);
    };
    tag(QRectF(30, 312, 74, 26), QStringLiteral("5 m"));
    tag(QRectF(236, 200, 70, 26), QStringLiteral("6 m"));
}

void BathFluidPicture(QPainter& p)
{
    // A 5 l canister: body, moulded handle, screw cap, label.
    const QRectF body(MidX - 78, 112, 156, 226);
    FloorShadow(p, QPointF(MidX, FloorY + 1), 110, 8);
    QPainterPath shape;
    shape.moveTo(body.left() + 16, body.bottom());
    shape.lineTo(body.right() - 16, body.bottom());
    shape.quadTo(body.right(), body.bottom(), body.right(), body.bottom() - 16);
    shape.lineTo(body.right(), body.top() + 40);
    shape.quadTo(body.right(), body.top() + 12, body.right() - 30, body.top() + 6);
    shape.lineTo(body.left() + 50, body.top() + 6);
    // A straight slope instead of a round shoulder on this side, where the cap is set.
    shape.lineTo(body.left(), body.top() + 40);
    shape.lineTo(body.left(), body.bottom() - 16);
    shape.quadTo(body.left(), body.bottom(), body.left() + 16, body.bottom());
    shape.closeSubpath();
    // Handle loop on top.
    QPainterPath handle;
    handle.addRoundedRect(QRectF(body.left() + 62, body.top() - 22, 86, 36), 14, 14);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(body.left() + 74, body.top() - 10, 62, 14), 7, 7);
    // The handle reaches 8 into the body, so uniting them gives one outline. The grip hole is cut
    // last, from the joined shape, and ends 2 above the body's top, so it takes nothing out of the
    // body.
    HousingPath(p, shape.united(handle).subtracted(grip), Finish::White);
    // Cap on the spout.
    Housing(p, QRectF(body.left() + 10, body.top() - 8, 34, 28), 5, Finish::Accent);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // Grip ribs of the cap, seven lines from 14 to 38, which keeps them inside its edges at 10 and
    // 44.
    for (double x = body.left() + 14; x < body.left() + 42; x += 4)
        p.drawLine(QPointF(x, body.top() - 5), QPointF(x, body.top() + 17));
    p.restore();
    // Label.
    const QRectF label(body.left() + 14, body.top() + 66, body.width() - 28, 130);
    Housing(p, label, 8, Finish::White);
    p.fillRect(QRectF(label.left() + 1, label.top() + 1, label.width() - 2, 30), colour::Accent);
    Text(p, QRectF(label.left(), label.top() + 1, label.width(), 30), QStringLiteral("SOLVIX"), 15, Qt::white, Qt::AlignCenter, true);
    // Thermometer over a wave: the bath.
    p.save();
    p.setPen(QPen(colour::AccentDark, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(label.left() + 18, label.top() + 74);
    // Four waves, each 24 long. The control points lie 8 above and 8 below the line, and a wave
    // ends in the direction (6, -8) in which the next one starts, so the joints are smooth; the
    // visible swing is only about 2.3.
    for (int i = 0; i < 4; ++i)
        wave.cubicTo(label.left() + 18 + i * 24 + 6, label.top() + 66, label.left() + 18 + i * 24 + 18, label.top() + 82,
                     label.left() + 18 + (i + 1) * 24, label.top() + 74);
    p.drawPath(wave);
    p.setPen(QPen(QColor(200, 60, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(label.center().x(), label.top() + 40), QPointF(label.center().x(), label.top() + 62));
    p.restore();
    // Drawn after the stem, whose lower end it covers.
    Disc(p, QPointF(label.center().x(), label.top() + 64), 5, Finish::Accent);
    Text(p, QRectF(label.left(), label.top() + 88, label.width(), 34), QStringLiteral("5 l"), 26, colour::Ink, Qt::AlignCenter, true);
}

void HandRegulatorPicture(QPainter& p)
{
    // Stand: foot and rod; the regulator clamped on it.
    FloorShadow(p, QPointF(MidX + 20, FloorY + 1), 100, 7);
    Housing(p, QRectF(MidX - 70, FloorY - 12, 180, 12), 5, Finish::Grey);
    // Ends at 330, 2 inside the foot that starts at 328.
    Housing(p, QRectF(MidX + 70, 70, 10, FloorY - 80), 3, Finish::Steel);
    Housing(p, QRectF(MidX + 50, 158, 50, 20), 5, Finish::Dark);
    const QPointF centre(MidX - 12, 150);
    // Needle valve body with its hand wheel and the two hose connections.
    Housing(p, QRectF(centre.x() - 28, centre.y() + 60, 56, 46), 6, Finish::Steel);
    // The two connections mirror each other: angle 180 points left from the left edge, angle 0
    // points right from the right edge.
    Nozzle(p, QPointF(centre.x() - 28, centre.y() + 84), 180, 26, 10, Finish::Steel);
    Nozzle(p, QPointF(centre.x() + 28, centre.y() + 84), 0, 26, 10, Finish::Steel);
    Housing(p, QRectF(centre.x() - 22, centre.y() + 106, 44, 14), 4, Finish::Grey);
    Housing(p, QRectF(centre.x() - 30, centre.y() + 120, 60, 22), 8, Finish::Accent);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    // Nine ribs from -24 to 24, evenly spread about the middle of the hand wheel.
    for (double x = centre.x() - 24; x < centre.x() + 26; x += 6)
        p.drawLine(QPointF(x, centre.y() + 123), QPointF(x, centre.y() + 139));
    p.restore();
    // Bridges regulator and stand: it ends at x = 220, 10 inside the dark clamp that starts at
    // 210. The dial follows so that it lies over the link's inner end.
    Housing(p, QRectF(centre.x() + 28, centre.y() + 12, 44, 16), 4, Finish::Grey);
    Dial(p, centre, 70, 0.3, true, 6);
    Text(p, QRectF(centre.x() - 30, centre.y() + 18, 60, 14), QStringLiteral("mbar"), 11, colour::Ink, Qt::AlignCenter, true);
}

void SwitchboxPicture(QPainter& p)
{
    const QRectF body(MidX - 110, 206, 220, 108);
    FloorShadow(p, QPointF(MidX, FloorY + 1), 140, 8);
    // Three hoses up to three evaporators, one from the side to the pump.
    for (int i = 0; i < 3; ++i) {
        // The spacing puts the middle port exactly on MidX: 50 + 52 + 58 = 160.
        const QPointF at(body.left() + 52 + i * 58, body.top() + 2);
        Nozzle(p, at, -90, 18, 10, Finish::Steel);
        QPainterPath hose;
        hose.moveTo(at + QPointF(0, -18));
        // The factor i - 1 is -1, 0 and 1, so the outer hoses fan out to both sides by 46 and the
        // middle one runs straight up.
        hose.cubicTo(at + QPointF(0, -60), at + QPointF((i - 1) * 30, -70), at + QPointF((i - 1) * 46, -128));
        Hose(p, hose, 9, QColor(70, 76, 84));
    }
    const QPointF pumpPort(body.right() - 2, body.top() + 62);
    Nozzle(p, pumpPort, 0, 18, 12, Finish::Steel);
    QPainterPath pumpHose;
    pumpHose.moveTo(pumpPort + QPointF(18, 0));
    pumpHose.cubicTo(pumpPort + QPointF(40, 0), pumpPort + QPointF(36, 40), pumpPort + QPointF(30, 70));
    Hose(p, pumpHose, 11, QColor(70, 76, 84));
    // Follows the four connections, since these start 2 inside its edges and their inner ends have
    // to disappear.
    Housing(p, body, 12, Finish::White);
    p.fillRect(QRectF(body.left() + 1, body.bottom() - 18, body.width() - 2, 4), colour::Accent);
    for (double x : {body.left() + 12, body.right() - 40})
        Housing(p, QRectF(x, body.bottom() - 4, 28, 8), 3, Finish::Dark);
    // One lamp and number per evaporator channel.
    for (int i = 0; i < 3; ++i) {
        // The same formula as for the ports above, which keeps a number under its own hose; change
        // both together.
        const double x = body.left() + 52 + i * 58;
        Housing(p, QRectF(x - 20, body.top() + 16, 40, 40), 6, Finish::Grey);
        Text(p, QRectF(x - 20, body.top() + 16, 40, 24), QString::number(i + 1), 17, colour::Ink, Qt::AlignCenter, true);
        Led(p, QPointF(x, body.top() + 46), 4, i == 1 ? QColor(250, 170, 40) : QColor(80, 210, 100));
    }
    Text(p, QRectF(body.left() + 16, body.bottom() - 46, 190, 24), QStringLiteral("SWITCHBOX"), 14, colour::AccentDark,
         Qt::AlignLeft | Qt::AlignVCenter, true);
}

} // namespace art
