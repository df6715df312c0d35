#pragma once

#include "UFrameZusammenfassungVakuum.h"
#include "USummaryBase.h"

#include <QImage>

class TOverlay;

// The summary after the vacuum branch: the base configuration, and, when a pump or a valve was
// chosen, a second view of the vacuum configuration beside a picture of the pump with its valve.
class TStepZusammenfassungVakuum : public TStepWith<TFrameZusammenfassungVakuum>, public TSummaryBase
{
public:
    TStepZusammenfassungVakuum(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;

    void VacuumView();

    // The transparent colour of the overlay pictures.
    static constexpr QRgb OverlayTransparent = qRgb(112, 175, 216);

    // The vacuum picture with the valve overlay, made on Enter for the vacuum view.
    QImage ComposedPicture;

private:
    void LoadOverlay(TOverlay* overlay, const QString& fileName);
    void Compose();
};
