#pragma once

class QDialog;
class TImage;
class TCoolButton;

// The shared set-up of the two modal windows: fixed size to the background picture, no border
// icons, the close button above the background, centred over the main window when shown.
void SetUpModalWindow(QDialog* window, TImage* background, TCoolButton* close, int screenDpi);
