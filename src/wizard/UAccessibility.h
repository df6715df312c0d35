#pragma once

// What a screen reader needs beyond Qt's own accessibility:
// - roles and names as a screen reader expects them, from a factory of accessible interfaces, so
//   they hold for a panel created at any time: the main window a window with its title; panels and
//   group boxes not windows; an answer group named by its question; a picture named by what it
//   shows; bullets, background pictures and empty lines left out;
// - a fresh accessible object for every control that appears (see InstallAccessibility);
// - the announcement of each step.

class QString;
class QWidget;

// Installs the factory, and the renewal of controls that appear while a screen reader listens.
// Call before the first window is created; calling again does nothing.
void InstallAccessibility();

// The current step's progress caption, the name of its panel; called whenever the caption is set
// (a step change, a translation).
void NameStepPanel(QWidget* panel, const QString& caption);

// A step's panel has been shown and the keyboard focus placed: its labels are tied to the controls
// they describe, and the step is announced once. Where the keyboard focus went into the panel, its
// focus event presents the panel with it; otherwise the panel itself takes the accessible focus.
// The keyboard focus stays where it is.
void AnnounceStep(QWidget* panel);
// True when the keyboard focus lies outside the shown panel (on the window's buttons), so that the
// panel itself has to take the accessible focus to be announced.
bool PanelTakesAnnouncement(const QWidget* panel);

// What a product picture shows: the caption over it, else the choice it illustrates (the step's
// checked box, or its only one). Empty for a picture that only decorates.
QString PictureName(const QWidget* image);
