/*
 * Gives a dialog its fonts, flags, scaling and fixed size, and makes its close button accept it.
 */
#include "UWindowFrame.h"

#include "UControls.h"
#include "UScale.h"

#include <QDialog>

void SetUpModalWindow(QDialog* window, TImage* background, TCoolButton* close, int screenDpi)
{
    ApplyDesignFonts(window);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setModal(true);
    ScaleControls(window, screenDpi);
    close->raise();
    background->move(0, 0);
    // Read after ScaleControls, so the window fits the background at its final size.
    window->setFixedSize(background->size());
    close->OnClick = [window] { window->accept(); };
    close->setDefault(true);
    CentreOverParentWhenShown(window);
}
