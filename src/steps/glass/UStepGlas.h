#pragma once

#include "UDetailBullets.h"
#include "UFrameGlas.h"

#include <cstdint>

class TCoolRadioButton;

// The choice of the glass set. The recommended set is pre-selected and bold; the selected one
// shows its details, its picture and its code.
class TStepGlas : public TStepWith<TFrameGlas>
{
public:
    TStepGlas(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    std::array<TCoolRadioButton*, 4> Radios() const;
    // The show routine of a set (0 Q2, 1 Q4, 2 Q7, 3 Q8).
    void ShowSetInfo(std::uint8_t glassSet);
    TDetailBullets Details() const;
};
