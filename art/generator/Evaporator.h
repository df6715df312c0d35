#pragma once

#include <QPainter>

// The Solvix rotary evaporator: heating bath, evaporating flask on the rotating drive, the
// drive on its lift column, vertical condenser and receiving flask, and the model's panel.
namespace art {

enum class Model { Kasto, Lumbra, Orvex };

struct EvaporatorPose {
    Model model = Model::Lumbra;
    bool motorLift = true;
    double lowered = 0;  // 0: flask lifted clear of the bath, 1: dipped in
    double velocity = 0; // -1..1, direction and speed of the lift for its indicators
};

// Draws into a 300 x 320 frame whose floor line is y = 312.
void Evaporator(QPainter& p, const EvaporatorPose& pose);

// The stylised evaporator of the brand mark, in a 100 x 100 frame, in one colour.
void BrandMark(QPainter& p, const QColor& colour, double lineWidth);

} // namespace art
