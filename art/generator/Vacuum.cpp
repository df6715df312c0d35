/*
 * Draws the vacuum parts of the pictures: four kinds of pump, with or without a condensate cooler,
 * and a solenoid valve, either free-standing or mounted on a Woulff bottle. Each exported drawing
 * function takes the middle of the object's base on the floor and a scale s, and derives its other
 * points from these, with y growing downwards. Nothing is sorted by depth: what is painted later
 * covers what came before, so the order of the calls decides what stands in front. Parts meet
 * because their offsets agree across functions, so moving a connection in the valve block or on
 * the pump also means moving the hose that starts there.
 */
#include "Vacuum.h"

#include "Glass.h"
#include "Paint.h"

#include <cmath>

namespace art {

namespace {

// Together with IsVario this splits the four kinds along two independent lines: this one sets
// housing size, head width and front panel, the other sets the inlet and the speed controls.
bool IsControl(PumpKind kind)
{
    return kind == PumpKind::ValveControl || kind == PumpKind::VarioControl;
}

bool IsVario(PumpKind kind)
{
    return kind == PumpKind::VarioControl || kind == PumpKind::VarioTec;
}

QString ModelName(PumpKind kind)
{
    switch (kind) {
    case PumpKind::ValveControl: return QStringLiteral("valve control");
    case PumpKind::ValveTec: return QStringLiteral("valve tec");
    case PumpKind::VarioControl: return QStringLiteral("vario control");
    case PumpKind::VarioTec: return QStringLiteral("vario tec");
    }
    // Reached only by a value outside the four enumerators; the label then stays blank.
    return {};
}

// Measured at scale 1 from the floor to the top of the housing; heads, tube and cooler rise above
// it.
double PumpHeight(PumpKind kind)
{
    return IsControl(kind) ? 88 : 74;
}

// The solenoid valve block: body with two connections and its black coil.
void ValveBlock(QPainter& p, const QPointF& c, double s)
{
    // The connections lie 6 s below c and start 1 s inside the body, which is painted over their
    // bases. Their tips reach 26 s to either side, where the callers' hoses begin.
    Nozzle(p, c + QPointF(-13 * s, 6 * s), 180, 13 * s, 7 * s, Finish::Steel);
    Nozzle(p, c + QPointF(13 * s, 6 * s), 0, 13 * s, 7 * s, Finish::Steel);
    Housing(p, QRectF(c.x() - 14 * s, c.y() - 2 * s, 28 * s, 16 * s), 3 * s, Finish::Steel);
    Housing(p, QRectF(c.x() - 10 * s, c.y() - 22 * s, 20 * s, 21 * s), 4 * s, Finish::Dark);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.2 * s));
    // Ribs at 17, 12 and 7 s above c, all within the coil, which spans 22 to 1 s above it.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(c.x() - 8 * s, c.y() - (17 - i * 5) * s), QPointF(c.x() + 8 * s, c.y() - (17 - i * 5) * s));
    p.restore();
    Housing(p, QRectF(c.x() - 6 * s, c.y() - 27 * s, 12 * s, 6 * s), 2 * s, Finish::Accent);
}

// Everything hangs on flaskMouth, the joint between flask and condenser; pumpOutlet is only where
// the hose starts. The holder is painted first so that the glass covers the ends of its clamps.
void CondensateCooler(QPainter& p, const QPointF& flaskMouth, double s, const QPointF& pumpOutlet)
{
    // Holder rod on the pump, the catch flask and the coil condenser on top of it.
    Housing(p, QRectF(flaskMouth.x() - 33 * s, flaskMouth.y() - 96 * s, 5 * s, 158 * s), 2 * s, Finish::Steel);
    Housing(p, QRectF(flaskMouth.x() - 34 * s, flaskMouth.y() - 70 * s, 26 * s, 7 * s), 2 * s, Finish::Grey);
    Housing(p, QRectF(flaskMouth.x() - 34 * s, flaskMouth.y() + 2 * s, 24 * s, 6 * s), 2 * s, Finish::Grey);
    Vessel flask;
    flask.mouth = flaskMouth;
    flask.radius = 22 * s;
    flask.neckWidth = 12 * s;
    flask.neckLength = 12 * s;
    flask.ballJoint = true;
    flask.fill = 0.22;
    flask.liquid = QColor(214, 222, 170);
    // Side arm through which the exhaust enters, fed by the hose from the pump's outlet.
    const QPointF arm = flaskMouth + QPointF(17 * s, 9 * s);
    // The arm starts inside the 12 s wide neck, and the flask painted later covers that end.
    GlassTube(p, flaskMouth + QPointF(4 * s, 9 * s), arm, 6 * s);
    QPainterPath hose;
    hose.moveTo(pumpOutlet);
    // The hose ends 1 s inside the arm's tip so that no gap shows between them.
    hose.cubicTo(pumpOutlet + QPointF(9 * s, -6 * s), arm + QPointF(9 * s, 16 * s), arm + QPointF(-1 * s, 0));
    Hose(p, hose, 6 * s, QColor(70, 76, 84));
    RoundFlask(p, flask);
    CoilCondenser(p, QRectF(flaskMouth.x() - 15 * s, flaskMouth.y() - 100 * s, 30 * s, 100 * s), 0, false, true);
    JointClip(p, flaskMouth + QPointF(0, 5 * s), 18 * s);
}

} // namespace

// Width at scale 1; the caller applies its own scale. A control model at 1.5 is 258 wide, a tec
// model at 1.7 about 231, so both fit a picture 321 wide.
double PumpWidth(PumpKind kind)
{
    return IsControl(kind) ? 172 : 136;
}

void Pump(QPainter& p, PumpKind kind, const QPointF& floor, double s, bool cooler)
{
    const double w = PumpWidth(kind) * s, h = PumpHeight(kind) * s;
    // For a control model at floor (215, 318) and scale 1: left 129, right 301, top 230.
    const double left = floor.x() - w / 2, right = floor.x() + w / 2, top = floor.y() - h;
    FloorShadow(p, floor + QPointF(0, 1), w * 0.62, 7 * s);

    // Two diaphragm heads on top of the housing, joined by their connecting tube.
    const double headW = (IsControl(kind) ? 40 : 34) * s;
    const double headGap = 6 * s;
    const double headLeft = left + 12 * s;
    const double headTop = top - 20 * s;
    // The heads come before the housing, which then hides the lowest 4 s of each. In the example
    // above they span 141 to 181 and 187 to 227.
    for (int i = 0; i < 2; ++i) {
        const double x = headLeft + i * (headW + headGap);
        Housing(p, QRectF(x + 3 * s, headTop + 6 * s, headW - 6 * s, 18 * s), 3 * s, Finish::Grey);
        Housing(p, QRectF(x, headTop, headW, 9 * s), 3 * s, Finish::Accent);
        for (int k = 0; k < 3; ++k)
            Screw(p, QPointF(x + headW * (0.2 + 0.3 * k), headTop + 4.5 * s), 1.6 * s);
    }
    QPainterPath tube;
    tube.moveTo(headLeft + headW * 0.75, headTop);
    tube.cubicTo(headLeft + headW * 0.75, headTop - 12 * s, headLeft + headW + headGap + headW * 0.25, headTop - 12 * s,
                 headLeft + headW + headGap + headW * 0.25, headTop);
    Hose(p, tube, 4 * s, QColor(236, 238, 240));

    // Housing with the motor behind its vents.
    Housing(p, QRectF(left, top, w, h - 4 * s), 9 * s, Finish::White);
    p.fillRect(QRectF(left + 1, floor.y() - 16 * s, w - 2, 4 * s), colour::Accent);
    // The vents end 24 s above the floor, which leaves 8 s free above the accent band.
    Vents(p, QRectF(right - 36 * s, top + 14 * s, 26 * s, h - 38 * s), 5);
    for (double x : {left + 10 * s, right - 28 * s})
        Housing(p, QRectF(x, floor.y() - 5 * s, 18 * s, 6 * s), 2 * s, Finish::Dark);
    // Recessed grip on the top at the motor end.
    Housing(p, QRectF(right - 52 * s, top - 7 * s, 42 * s, 10 * s), 4 * s, Finish::Dark);
    // Set 2 s inside the right edge, so the nozzle grows out of the housing without a gap.
    const QPointF outlet(right - 2 * s, top + 24 * s);

    // Inlet on the first head; valve models switch it with their solenoid valve.
    const QPointF inlet(headLeft + headW * 0.3, headTop);
    // The valve stands between head and nozzle, so the nozzle moves up 22 s and its base
    // disappears in the coil, which reaches 24 s above the inlet.
    if (!IsVario(kind)) {
        Nozzle(p, inlet + QPointF(0, -22 * s), -90, 10 * s, 6 * s, Finish::Steel);
        p.save();
        p.translate(inlet + QPointF(0, -8 * s));
        Housing(p, QRectF(-6 * s, -4 * s, 12 * s, 12 * s), 2 * s, Finish::Steel);
        Housing(p, QRectF(-8 * s, -16 * s, 16 * s, 13 * s), 3 * s, Finish::Dark);
        p.restore();
    } else {
        Nozzle(p, inlet, -90, 12 * s, 6 * s, Finish::Steel);
    }
    Nozzle(p, outlet, 0, 10 * s, 6 * s, Finish::Steel);

    // Front: the controller of the control models, or switch and lamp of the tec models.
    const QColor label = colour::AccentDark;
    if (IsControl(kind)) {
        const QRectF panel(left + 12 * s, top + 12 * s, 96 * s, 44 * s);
        Housing(p, panel, 5 * s, Finish::Grey);
        const QRectF face = panel.adjusted(3 * s, 3 * s, -3 * s, -3 * s);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(44, 50, 58));
        p.drawRoundedRect(face, 3 * s, 3 * s);
        const QRectF screen(face.left() + 4 * s, face.top() + 4 * s, 54 * s, face.height() - 8 * s);
        QLinearGradient g(screen.topLeft(), screen.bottomLeft());
        g.setColorAt(0, QColor(26, 58, 92));
        g.setColorAt(1, QColor(12, 26, 44));
        p.setBrush(g);
        p.drawRect(screen);
        p.restore();
        // The ultimate pressure each model's own text gives.
        const QString pressure = IsVario(kind) ? QStringLiteral("2") : QStringLiteral("9");
        Text(p, QRectF(screen.left(), screen.top() + 2 * s, screen.width() - 3 * s, 16 * s), pressure, 14 * s,
             QColor(255, 255, 255), Qt::AlignRight | Qt::AlignVCenter, true);
        Text(p, QRectF(screen.left() + 3 * s, screen.bottom() - 12 * s, screen.width() - 6 * s, 10 * s), QStringLiteral("mbar"),
             7.5 * s, QColor(120, 220, 230), Qt::AlignRight | Qt::AlignVCenter);
        if (IsVario(kind)) {
            // Speed bars of the regulated motor.
            for (int i = 0; i < 4; ++i)
                p.fillRect(QRectF(screen.left() + (4 + i * 5) * s, screen.bottom() - (4 + i * 3.5) * s, 3.5 * s, (2 + i * 3.5) * s),
                           i < 3 ? QColor(90, 210, 120) : QColor(80, 96, 110));
        } else {
            Led(p, QPointF(screen.left() + 8 * s, screen.bottom() - 7 * s), 2.5 * s, QColor(90, 210, 120));
        }
        Knob(p, QPointF(face.right() - 15 * s, face.center().y()), 10 * s);
        Text(p, QRectF(left + 12 * s, top + 57 * s, 60 * s, 12 * s), QStringLiteral("PUMORA"), 10.5 * s, label, Qt::AlignLeft | Qt::AlignVCenter, true);
        Text(p, QRectF(left + 66 * s, top + 57 * s, 60 * s, 12 * s), ModelName(kind), 7.5 * s, colour::Ink, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        Text(p, QRectF(left + 12 * s, top + 10 * s, 80 * s, 14 * s), QStringLiteral("PUMORA"), 12 * s, label, Qt::AlignLeft | Qt::AlignVCenter, true);
        Text(p, QRectF(left + 12 * s, top + 23 * s, 80 * s, 10 * s), ModelName(kind), 8 * s, colour::Ink, Qt::AlignLeft | Qt::AlignVCenter);
        // Switch, lamp and knob share one centre line, 47 s below the housing top.
        Housing(p, QRectF(left + 12 * s, top + 38 * s, 16 * s, 18 * s), 3 * s, Finish::Dark);
        Housing(p, QRectF(left + 14 * s, top + 40 * s, 12 * s, 7 * s), 2 * s, Finish::Grey);
        Led(p, QPointF(left + 38 * s, top + 47 * s), 2.6 * s, QColor(90, 210, 120));
        if (IsVario(kind))
            Knob(p, QPointF(left + 62 * s, top + 47 * s), 8 * s);
    }

    // Painted last, so the cooler stands in front of the pump. Its condenser frame ends 164 s
    // above the housing: a control model is then 88 + 164 = 252 s high, which at scale 1.12 and
    // floor 350 puts the top near 68, below the caption band. A larger scale uses up that margin.
    if (cooler)
        CondensateCooler(p, QPointF(right - 30 * s, top - 64 * s), s, outlet + QPointF(10 * s, 0));
}

void VacuumValve(QPainter& p, const QPointF& floor, double s)
{
    FloorShadow(p, floor + QPointF(0, 1), 44 * s, 5 * s);
    // Mounting foot, valve block, hoses leaving both connections.
    Housing(p, QRectF(floor.x() - 22 * s, floor.y() - 8 * s, 44 * s, 8 * s), 2 * s, Finish::Grey);
    Housing(p, QRectF(floor.x() - 4 * s, floor.y() - 26 * s, 8 * s, 20 * s), 2 * s, Finish::Steel);
    QPainterPath left, right;
    // Centre of the valve block; the hoses start at its connection tips, and the block is painted
    // over them.
    const QPointF c = floor + QPointF(0, -44 * s);
    left.moveTo(c + QPointF(-26 * s, 6 * s));
    left.cubicTo(c + QPointF(-40 * s, 6 * s), c + QPointF(-40 * s, 30 * s), c + QPointF(-44 * s, 40 * s));
    right.moveTo(c + QPointF(26 * s, 6 * s));
    right.cubicTo(c + QPointF(40 * s, 6 * s), c + QPointF(42 * s, -20 * s), c + QPointF(44 * s, -26 * s));
    Hose(p, left, 6.5 * s, QColor(70, 76, 84));
    Hose(p, right, 6.5 * s, QColor(70, 76, 84));
    ValveBlock(p, c, s);
    // Its cable.
    QPainterPath cable;
    // Starts at the top of the block's accent cap, 27 s above its centre.
    cable.moveTo(c + QPointF(0, -27 * s));
    cable.cubicTo(c + QPointF(0, -40 * s), c + QPointF(-22 * s, -38 * s), c + QPointF(-30 * s, -30 * s));
    p.save();
    p.setPen(QPen(QColor(40, 44, 50), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.restore();
}

void ValveOnWoulffBottle(QPainter& p, const QPointF& floor, double s)
{
    FloorShadow(p, floor + QPointF(0, 1), 48 * s, 6 * s);
    const QRectF bottle(floor.x() - 34 * s, floor.y() - 86 * s, 68 * s, 86 * s);
    // Hoses first, so that they run behind bottle and valve.
    const QPointF leftNeck(bottle.left() + bottle.width() * 0.27, bottle.top());
    const QPointF rightNeck(bottle.right() - bottle.width() * 0.27, bottle.top());
    // At this height the block's underside is 10 s above the neck, exactly where the glass tube's
    // upper end is.
    const QPointF valve = leftNeck + QPointF(0, -24 * s);
    QPainterPath toPump, fromEvaporator;
    toPump.moveTo(valve + QPointF(24 * s, 6 * s));
    toPump.cubicTo(valve + QPointF(34 * s, 6 * s), rightNeck + QPointF(0, -30 * s), rightNeck + QPointF(0, -8 * s));
    // The hose from the evaporator leaves the picture to the left.
    fromEvaporator.moveTo(valve + QPointF(-24 * s, 6 * s));
    // The end must have a negative x to run off the picture. With the bottle at x 64 and scale
    // 1.25 it lies near -68; at 176 and 1.9 near -25.
    fromEvaporator.cubicTo(valve + QPointF(-40 * s, 6 * s), valve + QPointF(-44 * s, -26 * s), valve + QPointF(-90 * s, -34 * s));
    Hose(p, fromEvaporator, 6.5 * s, QColor(70, 76, 84));
    WoulffBottle(p, bottle);
    // Stoppers with the glass inlet and outlet tubes.
    for (const QPointF& neck : {leftNeck, rightNeck}) {
        Housing(p, QRectF(neck.x() - 9 * s, neck.y() - 6 * s, 18 * s, 9 * s), 2 * s, Finish::Accent);
        // The left tube dips 60 s into the 86 s high bottle, the right one only 14 s.
        GlassTube(p, neck + QPointF(0, -10 * s), neck + QPointF(0, (neck == leftNeck ? 60 : 14) * s), 5 * s);
    }
    // Painted after the tubes, so its end covers the top 2 s of the right one, and before the
    // valve block, which covers its start.
    Hose(p, toPump, 6.5 * s, QColor(70, 76, 84));
    ValveBlock(p, valve, s);
    // The clamp that joins valve and bottle into one unit.
    Housing(p, QRectF(leftNeck.x() - 3 * s, valve.y() + 12 * s, 6 * s, 10 * s), 1.5 * s, Finish::Steel);
    // Begins 4 s left of the bottle's centre, clear of the long left tube that passes at the same
    // height.
    Text(p, QRectF(bottle.center().x() - 4 * s, bottle.top() + 44 * s, bottle.width() / 2, 12 * s), QStringLiteral("250 ml"), 8 * s,
         QColor(60, 110, 150), Qt::AlignCenter, true);
}

} // namespace art
