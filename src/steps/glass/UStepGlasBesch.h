#pragma once

#include "UDetailBullets.h"
#include "UFrameGlasBesch.h"

// Whether the glass set is to be plastic-coated; every forward arrival offers the coating.
class TStepGlasBesch : public TStepWith<TFrameGlasBesch>
{
public:
    TStepGlasBesch(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    TDetailBullets Details() const;
    void ShowUncoatedInfo();
    void ShowCoatedInfo();
};
