/*
 * Paints the rotary evaporator in a given pose and, separately, a small line drawing of it as a
 * mark. The picture is built from back to front, because the flask must appear to dip into the
 * bath: column, back of the bath, flask, water tint, front of the bath, console, receiver,
 * condenser and drive. The pose's lowered value becomes one vertical offset that is added to the
 * moving parts, while bath, console and column stay in place. The model selects the control
 * panels, and the kind of lift selects the column and the controls on the drive. The helpers rely
 * on this order to hide their overlaps.
 */
#include "Evaporator.h"

#include "Glass.h"
#include "Paint.h"

#include <cmath>

namespace art {

namespace {

// Standing line in the evaporator's own coordinates; callers move and scale the painter to fit it
// into their picture.
constexpr double Floor = 312;
// Way of the drive from its upper to its lower end. It is short enough for the drive, whose lower
// edge starts at 154, to stop at 210, above the console's top at 220.
constexpr double LiftTravel = 56;
constexpr double RimY = 232;   // back rim of the bath
constexpr double FrontRim = 240;
// Lies between the back rim at 232 and the front rim at 240, so the surface shows behind the front
// wall.
constexpr double WaterY = 238;
constexpr double BathLeft = 10, BathRight = 152;
// The column stands behind the console and behind the right end of the drive, both of which cover
// parts of it.
constexpr double ColumnX = 259; // centre of the lift column
constexpr double ConsoleLeft = 214, ConsoleRight = 298, ConsoleTop = 226;

void BathBack(QPainter& p)
{
    // Inner back wall and the water surface seen slightly from above.
    QPainterPath inner;
    inner.addEllipse(QRectF(BathLeft + 4, RimY - 6, BathRight - BathLeft - 8, 16));
    p.save();
    p.setPen(QPen(QColor(110, 120, 130), 1));
    QLinearGradient wall(0, RimY - 6, 0, RimY + 10);
    wall.setColorAt(0, QColor(150, 160, 170));
    wall.setColorAt(1, QColor(200, 208, 215));
    p.setBrush(wall);
    p.drawPath(inner);
    // Runs from side to side, unlike the wall's gradient, so the surface looks curved and is
    // brightest left of the middle.
    QLinearGradient water(BathLeft, 0, BathRight, 0);
    water.setColorAt(0, colour::Water.darker(115));
    water.setColorAt(0.4, colour::Water.lighter(115));
    water.setColorAt(1, colour::Water.darker(110));
    p.setBrush(water);
    p.setPen(QPen(colour::Water.darker(140), 0.8));
    // Reaches down to 245, lower than the inner wall's ellipse at 242. The front of the bath,
    // drawn later and starting at 241 in the middle, covers this lower edge.
    p.drawEllipse(QRectF(BathLeft + 6, WaterY - 5, BathRight - BathLeft - 12, 12));
    p.restore();
}

void BathFront(QPainter& p, Model model)
{
    // Water tint over whatever dips below the surface, then the front wall.
    p.save();
    QPainterPath pan;
    pan.moveTo(BathLeft, FrontRim - 6);
    // A quadratic curve does not reach its control point: the edge sags from 234 at the ends to
    // 241 in the middle, not to 248.
    pan.quadTo((BathLeft + BathRight) / 2, FrontRim + 8, BathRight, FrontRim - 6);
    pan.lineTo(BathRight - 6, 286);
    pan.lineTo(BathLeft + 6, 286);
    pan.closeSubpath();
    HousingPath(p, pan, Finish::Steel);
    // Rolled rim.
    p.setPen(QPen(QColor(250, 252, 253), 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    // Follows the wall's upper edge, 1 in from each end. Both curves use the same control point
    // and must be changed together, or the rim leaves the wall.
    rim.moveTo(BathLeft + 1, FrontRim - 6);
    rim.quadTo((BathLeft + BathRight) / 2, FrontRim + 8, BathRight - 1, FrontRim - 6);
    p.drawPath(rim);
    p.setPen(QPen(QColor(110, 120, 130), 0.9));
    // The same curve 1.6 lower as a dark line, which makes the bright rim look raised.
    p.drawPath(rim.translated(0, 1.6));
    // Handles on both sides of the pan.
    Housing(p, QRectF(BathLeft - 7, FrontRim - 2, 10, 7), 3, Finish::Dark);
    Housing(p, QRectF(BathRight - 3, FrontRim - 2, 10, 7), 3, Finish::Dark);
    // Heating base under the pan.
    Housing(p, QRectF(BathLeft - 2, 282, BathRight - BathLeft + 4, Floor - 284), 5, Finish::White);
    p.fillRect(QRectF(BathLeft + 4, 285, BathRight - BathLeft - 8, 2.2), colour::Accent);
    // Kasto has a scale dial here; the other models get a display with a knob, dark with amber
    // digits for Orvex and an LCD with dark digits otherwise.
    if (model == Model::Kasto) {
        Dial(p, QPointF(BathRight - 22, 299), 8.5, 0.55);
    } else {
        const QRectF lcd(BathRight - 52, 292, 36, 13);
        Housing(p, lcd.adjusted(-2, -2, 2, 2), 2, Finish::Dark);
        p.fillRect(lcd, model == Model::Orvex ? colour::Screen : colour::LcdFace);
        Text(p, lcd, QStringLiteral("60 °C"), 8, model == Model::Orvex ? QColor(255, 176, 64) : colour::Ink, Qt::AlignCenter, true);
        Knob(p, QPointF(BathRight - 9, 298.5), 5.2);
    }
    Led(p, QPointF(BathLeft + 10, 298), 2.2, QColor(250, 120, 40));
    Housing(p, QRectF(BathLeft + 2, Floor - 3, 14, 4), 1.5, Finish::Dark);
    Housing(p, QRectF(BathRight - 16, Floor - 3, 14, 4), 1.5, Finish::Dark);
    p.restore();
}

void Console(QPainter& p, Model model)
{
    // Base housing of the lift column with the model's control panel on its sloping face.
    QPainterPath body;
    // The top edge rises by 6 to the right. The outline ends 3 above the floor, where the dark
    // foot strip takes over.
    body.moveTo(ConsoleLeft + 10, ConsoleTop);
    body.lineTo(ConsoleRight - 4, ConsoleTop - 6);
    body.quadTo(ConsoleRight, ConsoleTop - 6, ConsoleRight, ConsoleTop);
    body.lineTo(ConsoleRight, Floor - 3);
    body.lineTo(ConsoleLeft, Floor - 3);
    body.lineTo(ConsoleLeft, ConsoleTop + 10);
    body.quadTo(ConsoleLeft, ConsoleTop, ConsoleLeft + 10, ConsoleTop);
    HousingPath(p, body, Finish::White);
    p.fillRect(QRectF(ConsoleLeft + 1, Floor - 12, ConsoleRight - ConsoleLeft - 2, 3), colour::Accent);
    Housing(p, QRectF(ConsoleLeft + 2, Floor - 4, ConsoleRight - ConsoleLeft - 4, 5), 2, Finish::Dark);

    const QRectF panel(ConsoleLeft + 7, ConsoleTop + 8, ConsoleRight - ConsoleLeft - 14, 58);
    Housing(p, panel, 5, Finish::Grey);
    // The area the model's controls are placed in, 65 by 53. The cases below measure from its
    // edges, so the panel can be moved as a whole.
    const QRectF face = panel.adjusted(2.5, 2.5, -2.5, -2.5);
    p.save();
    QLinearGradient faceShade(face.topLeft(), face.bottomLeft());
    faceShade.setColorAt(0, QColor(70, 78, 88));
    faceShade.setColorAt(1, QColor(42, 47, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(faceShade);
    p.drawRoundedRect(face, 3.5, 3.5);
    p.restore();

    switch (model) {
    case Model::Kasto:
        // Two scale dials, speed and temperature, and a rocker switch: no display.
        Dial(p, QPointF(face.left() + 17, face.top() + 20), 13, 0.45);
        Dial(p, QPointF(face.right() - 17, face.top() + 20), 13, 0.62);
        // Sets the minus one as an exponent, giving the unit of the speed, revolutions per minute.
        TextWithExponent(p, QRectF(face.left() + 4, face.top() + 34, 26, 8), QStringLiteral("min"), QStringLiteral("\u22121"),
                         6.5, QColor(220, 226, 232));
        Text(p, QRectF(face.right() - 30, face.top() + 34, 26, 8), QStringLiteral("°C"), 6.5, QColor(220, 226, 232));
        Housing(p, QRectF(face.center().x() - 7, face.bottom() - 11, 14, 8), 2, Finish::Accent);
        break;
    case Model::Lumbra: {
        // Monochrome LCD with speed and temperature, one control knob.
        const QRectF lcd(face.left() + 5, face.top() + 5, face.width() - 10, 24);
        p.save();
        QLinearGradient g(lcd.topLeft(), lcd.bottomLeft());
        g.setColorAt(0, colour::LcdFace.lighter(108));
        g.setColorAt(1, colour::LcdFace.darker(106));
        p.setPen(QPen(QColor(30, 34, 38), 1));
        p.setBrush(g);
        p.drawRect(lcd);
        p.restore();
        TextWithExponent(p, QRectF(lcd.left() + 2, lcd.top() + 1, lcd.width() - 4, 12), QStringLiteral("120 min"),
                         QStringLiteral("\u22121"), 9, QColor(34, 44, 30), Qt::AlignRight | Qt::AlignVCenter, true);
        Text(p, QRectF(lcd.left() + 2, lcd.top() + 12, lcd.width() - 4, 11), QStringLiteral("60 °C"), 9, QColor(34, 44, 30),
             Qt::AlignRight | Qt::AlignVCenter, true);
        Knob(p, QPointF(face.center().x() + 14, face.bottom() - 12), 8);
        Led(p, QPointF(face.left() + 10, face.bottom() - 12), 2.2, QColor(80, 210, 90));
        Led(p, QPointF(face.left() + 19, face.bottom() - 12), 2.2, QColor(250, 160, 40));
        break;
    }
    case Model::Orvex: {
        // Colour graphic display with the pressure curve of the built-in vacuum controller.
        const QRectF screen(face.left() + 4, face.top() + 4, face.width() - 8, 34);
        p.save();
        QLinearGradient g(screen.topLeft(), screen.bottomLeft());
        g.setColorAt(0, QColor(24, 52, 84));
        g.setColorAt(1, QColor(12, 24, 40));
        p.setPen(QPen(QColor(10, 12, 16), 1));
        p.setBrush(g);
        p.drawRect(screen);
        p.fillRect(QRectF(screen.left() + 1, screen.top() + 1, screen.width() - 2, 7), colour::Accent);
        Text(p, QRectF(screen.left() + 3, screen.top() + 0.5, screen.width(), 7.5), QStringLiteral("AUTO"), 5.5, Qt::white,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        Text(p, QRectF(screen.left(), screen.top() + 9, screen.width() - 3, 10), QStringLiteral("72 mbar"), 8,
             QColor(255, 190, 70), Qt::AlignRight | Qt::AlignVCenter, true);
        QPainterPath curve;
        curve.moveTo(screen.left() + 4, screen.top() + 12);
        // Falls steeply and arrives almost level, so the straight line that follows continues it
        // without a visible corner.
        curve.cubicTo(screen.left() + 16, screen.top() + 13, screen.left() + 18, screen.bottom() - 5,
                      screen.left() + 30, screen.bottom() - 6);
        curve.lineTo(screen.right() - 4, screen.bottom() - 6);
        p.setPen(QPen(QColor(90, 220, 230), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        const QColor bars[] = {QColor(120, 200, 90), QColor(250, 180, 60), QColor(240, 90, 80)};
        // Bars 5, 7.5 and 10 high on a common base line: the height is taken off the top edge
        // because y grows downwards. They come after the curve and cover its flat end. The loop's
        // count must match the colour array.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(screen.left() + 36 + i * 6, screen.bottom() - 5 - (i + 2) * 2.5, 4, (i + 2) * 2.5), bars[i]);
        p.restore();
        Knob(p, QPointF(face.center().x() + 16, face.bottom() - 9.5), 7);
        Housing(p, QRectF(face.left() + 5, face.bottom() - 14, 10, 9), 2, Finish::Accent);
        Housing(p, QRectF(face.left() + 18, face.bottom() - 14, 10, 9), 2, Finish::Grey);
        break;
    }
    }
}

void Column(QPainter& p, bool motorLift)
{
    if (motorLift) {
        // Broad column housing the spindle; the motor sits in the head.
        Housing(p, QRectF(ColumnX - 17, 40, 34, ConsoleTop - 36), 6, Finish::White);
        p.fillRect(QRectF(ColumnX - 2.5, 52, 5, ConsoleTop - 58), QColor(205, 212, 218));
        p.setPen(QPen(QColor(150, 160, 170), 0.8));
        p.drawLine(QPointF(ColumnX, 54), QPointF(ColumnX, ConsoleTop - 8));
        Housing(p, QRectF(ColumnX - 21, 22, 42, 26), 7, Finish::Accent);
        Vents(p, QRectF(ColumnX - 14, 28, 28, 14), 4, true);
    } else {
        Housing(p, QRectF(ColumnX - 8, 34, 16, ConsoleTop - 30), 5, Finish::Steel);
        Housing(p, QRectF(ColumnX - 11, 26, 22, 12), 5, Finish::Accent);
        // Height scale engraved on the column.
        p.setPen(QPen(QColor(100, 110, 120), 0.7));
        // Twenty marks from 60 to 212; the limit keeps them above the console.
        for (double y = 60; y < ConsoleTop - 10; y += 8)
            p.drawLine(QPointF(ColumnX + 2, y), QPointF(ColumnX + 6, y));
    }
}

void Drive(QPainter& p, const EvaporatorPose& pose, double dy)
{
    // The moving block that the flask and condenser seem to hang on. Its parts are placed from
    // this rectangle, so the offset is added only once.
    const QRectF body(126, 102 + dy, 150, 52);
    // Rotating hub on the left, where the vapour duct leaves the drive.
    Housing(p, QRectF(body.left() + 30, body.top() + 3, body.width() - 30, body.height() - 6), 14, Finish::White);
    QPainterPath nose;
    nose.addRoundedRect(QRectF(body.left() + 4, body.top() + 8, 44, body.height() - 16), 12, 12);
    HousingPath(p, nose, Finish::White);
    Housing(p, QRectF(body.left(), body.top() + 13, 14, body.height() - 26), 4, Finish::Accent);
    p.fillRect(QRectF(body.left() + 52, body.bottom() - 12, body.width() - 62, 3), colour::Accent);
    Text(p, QRectF(body.left() + 58, body.top() + 8, 60, 12), QStringLiteral("SOLVIX"), 9, colour::AccentDark,
         Qt::AlignLeft | Qt::AlignVCenter, true);

    if (pose.motorLift) {
        // Up and down keys; the one in use lights up.
        const QPointF upKey(body.right() - 22, body.top() + 16), downKey(body.right() - 22, body.top() + 31);
        for (int i = 0; i < 2; ++i) {
            const QPointF at = i == 0 ? upKey : downKey;
            // Negative velocity means up. Below 0.15 in either direction neither key lights, so
            // slow starts and stops do not switch them on.
            const bool active = (i == 0 && pose.velocity < -0.15) || (i == 1 && pose.velocity > 0.15);
            Housing(p, QRectF(at.x() - 8, at.y() - 6, 16, 12), 3, active ? Finish::Accent : Finish::Grey);
            QPolygonF arrow;
            const double s = i == 0 ? -1 : 1;
            // One triangle serves both keys: s turns it over, with the tip at 3 for down and at -3
            // for up.
            arrow << at + QPointF(-4, -2.5 * s) << at + QPointF(4, -2.5 * s) << at + QPointF(0, 3 * s);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(active ? QColor(255, 255, 255) : QColor(60, 68, 76));
            p.drawPolygon(arrow);
            p.restore();
        }
    } else {
        // Hand lever on the drive; it swings while the drive is moved.
        const QPointF pivot(body.right() - 16, body.top() + 24);
        // Goes from -34 degrees when raised to -4 when lowered, for example -19 at half way. The
        // lever points right, so negative angles lift its handle.
        const double angle = -34 + 30 * pose.lowered;
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        Housing(p, QRectF(0, -4, 26, 8), 4, Finish::Steel);
        Housing(p, QRectF(20, -7, 20, 14), 7, Finish::Dark);
        p.restore();
        // Covers the inner end of the lever and therefore follows it, back in the unturned frame.
        Disc(p, pivot, 7, Finish::Accent);
        Screw(p, pivot, 2.5);
    }
}

} // namespace

void Evaporator(QPainter& p, const EvaporatorPose& pose)
{
    // Turns the pose into an offset, for example 0.5 into 28. The value is not limited here, so
    // callers should keep lowered between 0 and 1.
    const double dy = pose.lowered * LiftTravel;
    FloorShadow(p, QPointF(155, Floor + 1), 150, 9);

    Column(p, pose.motorLift);
    BathBack(p);

    // Evaporating flask on the vapour duct, tilted down into the bath.
    const QPointF hub(134, 136 + dy);
    const QPointF mouth = hub + QPointF(-std::cos(Radians(35)), std::sin(Radians(35))) * 36;
    GlassTube(p, hub, mouth, 13);
    Vessel flask;
    flask.mouth = mouth;
    // Measured from a flask hanging straight down, so the turn that matches the duct's 35 degrees
    // is 90 - 35 = 55. Change the angle in both places, and in the clip below.
    flask.rotation = 55;
    flask.radius = 36;
    flask.neckWidth = 16;
    flask.neckLength = 16;
    flask.fill = 0.32;
    flask.liquid = colour::Sample;
    RoundFlask(p, flask);
    JointClip(p, mouth + QPointF(-std::cos(Radians(35)), std::sin(Radians(35))) * 6, 22, 55);

    // Bath water around the dipped part of the flask.
    const QPointF bulb = BulbCentre(flask);
    // Skipped while the lowest point of the bulb is above the water, so a raised flask gets
    // neither tint nor water line.
    if (bulb.y() + flask.radius > WaterY) {
        p.save();
        QPainterPath dipped;
        // Half a unit larger than the bulb, so the tint also takes in the glass outline.
        dipped.addEllipse(bulb, flask.radius + 0.5, flask.radius + 0.5);
        QPainterPath below;
        below.addRect(QRectF(0, WaterY, 300, 100));
        p.setPen(Qt::NoPen);
        QColor tint = colour::Water;
        tint.setAlpha(120);
        p.setBrush(tint);
        // Only the part of the circle below the water line is tinted. It lies over the finished
        // flask, and the front wall drawn afterwards hides what should be behind it.
        p.drawPath(dipped.intersected(below));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        // Half the width of the bulb at the water line, by Pythagoras: with the centre 20 above
        // the water it is sqrt(36 * 36 - 20 * 20), about 29.9. The limit at zero keeps the root
        // valid if the bulb lies wholly below the surface.
        const double half = std::sqrt(std::max(0.0, flask.radius * flask.radius - (WaterY - bulb.y()) * (WaterY - bulb.y())));
        p.drawLine(QPointF(bulb.x() - half - 3, WaterY), QPointF(bulb.x() + half + 3, WaterY));
        p.restore();
    }
    BathFront(p, pose.model);

    Console(p, pose.model);

    // Receiving flask under the distributor, on its ball joint.
    Vessel receiver;
    // On the condenser's centre line, 168 + 18 = 186, and 2 above the lower edge of the drive,
    // which is drawn later and covers the top of the joint.
    receiver.mouth = QPointF(186, 152 + dy);
    receiver.radius = 27;
    receiver.neckWidth = 12;
    receiver.neckLength = 12;
    receiver.ballJoint = true;
    receiver.fill = 0.25;
    receiver.liquid = colour::Distillate;
    RoundFlask(p, receiver);
    JointClip(p, receiver.mouth + QPointF(0, 7), 22);

    // Its lower end reaches 4 into the drive, so the drive has to be painted after it.
    CoilCondenser(p, QRectF(168, 8 + dy, 36, 98), 0);
    Drive(p, pose, dy);

    if (pose.model == Model::Orvex) {
        // The built-in vacuum controller takes its hose from the top of the condenser.
        QPainterPath hose;
        hose.moveTo(186, 6 + dy);
        // The start and its control point move with the drive, while the rest of the path stays
        // fixed, so the hose stretches as the drive goes down. It ends on the console, which is
        // already drawn and lies underneath.
        hose.cubicTo(186, -14 + dy, 300, -10, 296, 60);
        hose.cubicTo(294, 120, 306, 200, ConsoleRight - 4, ConsoleTop + 20);
        Hose(p, hose, 4.5, QColor(70, 76, 84));
    }

    // This limit is lower than the one for the lift keys, so a faint arrow appears before a key
    // lights up.
    if (std::abs(pose.velocity) > 0.05) {
        // A lift arrow beside the column, strongest while the drive moves fastest.
        p.save();
        // Opacity follows the speed up to 1: a velocity of 0.5 gives 0.425, and 1 or more gives
        // 0.85.
        p.setOpacity(std::min(1.0, std::abs(pose.velocity)) * 0.85);
        // Mirrors the arrow, whose points are laid out pointing down for positive velocity.
        const double s = pose.velocity > 0 ? 1 : -1;
        const QPointF at(ColumnX + 30, 80 + dy);
        QPainterPath arrow;
        arrow.moveTo(at + QPointF(-3, -14 * s));
        arrow.lineTo(at + QPointF(3, -14 * s));
        arrow.lineTo(at + QPointF(3, 2 * s));
        arrow.lineTo(at + QPointF(8, 2 * s));
        arrow.lineTo(at + QPointF(0, 13 * s));
        arrow.lineTo(at + QPointF(-8, 2 * s));
        arrow.lineTo(at + QPointF(-3, 2 * s));
        arrow.closeSubpath();
        p.setPen(QPen(colour::AccentDark, 1));
        p.setBrush(colour::AccentLight);
        p.drawPath(arrow);
        p.restore();
    }
}

void BrandMark(QPainter& p, const QColor& c, double lineWidth)
{
    // Flask tilted into a bath, the drive and an upright condenser, reduced to lines.
    p.save();
    // Lines and shapes share one coordinate range, about 8 to 88 across and 6 to 92 down, so the
    // caller scales the painter and picks the line width to suit.
    p.setPen(QPen(c, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30, 66), 17, 17);
    // Starts on the flask's outline: (42, 54) is 12 from the centre in both directions, and 12
    // times the root of 2 is about 17, the radius.
    p.drawLine(QPointF(42, 54), QPointF(58, 42));
    p.drawRoundedRect(QRectF(54, 34, 30, 14), 5, 5);
    p.drawRoundedRect(QRectF(62, 6, 14, 28), 4, 4);
    // Three lines form the bath, open at the top so that the flask can hang into it.
    p.drawLine(QPointF(8, 78), QPointF(8, 92));
    p.drawLine(QPointF(8, 92), QPointF(54, 92));
    p.drawLine(QPointF(54, 92), QPointF(54, 78));
    p.drawLine(QPointF(88, 20), QPointF(88, 92));
    p.drawEllipse(QPointF(69, 66), 9, 9);
    // Joins the drive's lower edge at 48 to the top of the receiving flask at 66 - 9 = 57.
    p.drawLine(QPointF(69, 48), QPointF(69, 57));
    p.restore();
}

} // namespace art
