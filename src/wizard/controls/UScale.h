#pragma once

class QWidget;

// Makes the design's font, "MS Sans Serif" at 13 pixels, the application's. On Windows that name is
// the bitmap face of sserife.fon, drawn at a few pixel sizes only and never smoothed: there it
// resolves to the outline face that succeeded it, "Microsoft Sans Serif", on screen and on paper,
// while the designed forms keep the name.
void UseDesignFont();

// Undoes scaling of a designed window on a screen whose dots per inch differ from the 96 of its
// design, so that layouts stay pixel-exact to their bitmaps. Panels and group boxes of the control
// pack are descended into, other containers are not.
void ScaleControls(QWidget* container, int screenDpi);

// Centres window's client area over that of the window of `over`, or on the screen when there is
// none on screen, and keeps it with its frame on that screen. A frame not known yet (before the
// window was first shown) counts as large as that of `over`.
void CentreOver(QWidget* window, const QWidget* over);
// Centres a window of fixed size over its parent's window every time it is shown.
void CentreOverParentWhenShown(QWidget* window);
