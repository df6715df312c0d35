#pragma once

class QWidget;

// Undoes scaling of a designed window on a screen whose dots per inch differ from the 96 of its
// design, so that layouts stay pixel-exact to their bitmaps. Panels and group boxes of the control
// pack are descended into, other containers are not.
void ScaleControls(QWidget* container, int screenDpi);
