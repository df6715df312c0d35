#pragma once

#include <QPainter>
#include <QPointF>

// Pumora diaphragm pumps, the condensate cooler mounted on them, and the vacuum valve with
// and without its Woulff bottle. Each is placed by the middle of its footprint on the floor.
namespace art {

enum class PumpKind { ValveControl, ValveTec, VarioControl, VarioTec };

void Pump(QPainter& p, PumpKind kind, const QPointF& floor, double scale, bool cooler);
// Width of the pump's housing at scale 1.
double PumpWidth(PumpKind kind);

void VacuumValve(QPainter& p, const QPointF& floor, double scale);
void ValveOnWoulffBottle(QPainter& p, const QPointF& floor, double scale);

} // namespace art
