#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Laboratory glassware shared by the evaporator, the glass sets, the additional glass and the
// vacuum accessories. Vessels are described with the neck pointing up from the bulb; a
// rotation (degrees, clockwise) tilts them about the mouth of the neck.
namespace art {

struct Vessel {
    QPointF mouth;          // centre of the neck's opening
    double rotation = 0;    // 0: neck straight up
    double radius = 40;     // bulb radius
    double neckWidth = 18;
    double neckLength = 26;
    double fill = 0;        // liquid height as a fraction of the bulb's height (kept level)
    QColor liquid = QColor(236, 196, 110);
    bool ballJoint = false; // spherical joint instead of a conical ground joint
};

// The bulb's centre in painter coordinates.
QPointF BulbCentre(const Vessel& v);

void RoundFlask(QPainter& p, const Vessel& v);
// Wide-necked flask with indentations that tumble the powder.
void PowderFlask(QPainter& p, const Vessel& v);
// Tall cylindrical vessel with a rounded bottom; radius is half its width, the height is 3.2 radii.
void EvaporatingCylinder(QPainter& p, const Vessel& v);
// A flat-bottomed bottle with two necks (Woulff bottle), standing on its base.
void WoulffBottle(QPainter& p, const QRectF& body);

// Coil condenser, canonical upright in r (top of r = top cap); rotation tilts it about the
// middle of its bottom edge. A stopcock for the reflux valve (Q8) is optional.
void CoilCondenser(QPainter& p, const QRectF& r, double rotation = 0, bool refluxValve = false, bool waterNozzles = true);
// Cold trap for dry ice: a wide jacket with a removable cold finger full of dry ice.
void ColdTrap(QPainter& p, const QRectF& r);
// The joint clip that holds a flask on its joint.
void JointClip(QPainter& p, const QPointF& centre, double width, double rotation = 0);
// Distillation spider: a central joint with arms fanning out to small sleeves or flasks.
void Spider(QPainter& p, const QPointF& top, double scale, int arms, bool flasks);

// A cork ring on the floor for a round-bottomed vessel; floor is the middle of its bottom.
// The back half goes behind the vessel, the front half in front of it.
void CorkRing(QPainter& p, const QPointF& floor, double width, bool front);
// A vessel placed so that its bulb rests at the given height, centred on x.
Vessel Standing(double x, double restY, double radius, double neckWidth, double neckLength, bool ballJoint = false);

// The complete glass of a set: evaporating flask, vapour duct, distributor, condenser of the
// set and receiving flask. set is its picture number: PictureIds::GlassSetQ2 diagonal, Q4
// vertical, Q7 cold trap, Q8 reflux. Drawn in a 300 x 340 frame.
void GlassSet(QPainter& p, int set);

} // namespace art
