#pragma once

class QDialog;
class QLabel;
class QWidget;
class TImage;
class TCoolButton;

// The shared set-up of the two modal windows: fixed size to the background picture, no border
// icons, the close button above the background, centred over the main window when shown. Gives
// the window's subtitle.
QLabel* SetUpModalWindow(QDialog* window, TImage* background, TCoolButton* close, int screenDpi);

// The line under the brand in the background's header, what the product is, on window above its
// background: a text, so that it speaks the user's language, where and as the header had it
// painted before (Arial 13 px, unhinted, grey).
QLabel* MakeSubtitle(QWidget* window);
// Its text from the language file in use.
void TranslateSubtitle(QLabel* subtitle);
