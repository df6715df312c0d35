#include "UFrameBase.h"

#include "UComponents.h"
#include "UControls.h"

TFrameBase::TFrameBase(QWidget* owner)
    : QWidget(owner)
{
    hide();
    if (auto* designedOwner = dynamic_cast<TComponentOwner*>(owner))
        designedOwner->AddComponent(this);
}

TFrameBase::~TFrameBase()
{
    // The panel lives on the main window while shown; it is still ours to delete.
    delete Panel.data();
}

void TFrameBase::FinishSetup()
{
    ApplyDesignFonts(this);
    RecordComponents(this);
    Panel = MainPanel();
}
