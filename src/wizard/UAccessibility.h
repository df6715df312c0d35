#pragma once

// What a screen reader needs beyond Qt's own accessibility:
// - roles and names as a screen reader expects them, from a factory of accessible interfaces, so
//   they hold for a panel created at any time: the main window a window with its title; panels and
//   group boxes not windows; an answer group named by its question; a picture named by what it
//   shows; bullets, background pictures and empty lines left out. Every other window (Qt's popup
//   menus, dialogs) keeps Qt's own interface;
// - a fresh accessible object for every control that appears (see InstallAccessibility);
// - the announcement of each step, with what it shows: its list, else what is chosen on it.

class QAbstractButton;
class QString;
class QWidget;

// Installs the factory, and the renewal of controls that appear while a screen reader listens.
// Call before the first window is created; calling again does nothing.
void InstallAccessibility();

// The one window presented as the program's main window. Call before anything asks for its
// accessible interface.
void PresentAsMainWindow(QWidget* window);

// A focused control whose new value a screen reader would not read by itself (a closed drop-down
// list changed by the arrow keys: AT-SPI clients take Qt's report of it for a repeated name) is
// presented afresh, as if the focus had just come to it.
void PresentValueChange(QWidget* control);

// Two check boxes of which checking one unchecks the other: each says so in its description, as a
// screen reader presents no change of a box that does not have the focus.
void DescribeExclusiveBoxes(QAbstractButton* one, QAbstractButton* other);

// The current step's progress caption, the name of its panel; called whenever the caption is set
// (a step change, a translation). Also renews the panel's description (DescribeStepPanel).
void NameStepPanel(QWidget* panel, const QString& caption);

// Renews the panel's accessible description: what the step shows beyond its caption and title, in
// the language of its texts. A panel with a bulleted list carries the list and what follows it;
// otherwise the names of its checked boxes, or, with none checked, those on offer. Answers to a
// question of their own are left out: their group speaks for them. Labels whose text it carries
// are tied to the panel, so that a screen reader does not read them a second time. While the
// panel is the one last announced, controls appearing or going in it renew it too.
void DescribeStepPanel(QWidget* panel);

// A step's panel has been shown and the keyboard focus placed: its labels are tied to the controls
// they describe, its description renewed, and the step is announced once. Where the keyboard
// focus went into the panel, its focus event presents the panel with it; otherwise the panel
// itself takes the accessible focus. The keyboard focus stays where it is.
void AnnounceStep(QWidget* panel);
// True when the keyboard focus lies outside the shown panel (on the window's buttons), so that the
// panel itself has to take the accessible focus to be announced.
bool PanelTakesAnnouncement(const QWidget* panel);
