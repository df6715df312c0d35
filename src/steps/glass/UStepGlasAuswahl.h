#pragma once

#include "UFrameGlasAuswahl.h"
#include "UStepNumBase.h"

class TCoolCheckBox;

// Which kinds of glass the customer wants beyond the flasks every unit comes with; a quantity
// step follows for each kind checked.
class TStepGlasAuswahl : public TStepWith<TFrameGlasAuswahl>
{
public:
    TStepGlasAuswahl(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    struct TKindBox {
        TCoolCheckBox* Box;
        std::uint8_t Picture;
    };
    // In kind order.
    std::array<TKindBox, 5> Boxes;

    void ShowGlassPicture(const TKindBox& kind);
};
