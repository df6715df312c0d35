#pragma once

#include "UFrameBasis.h"

#include <array>
#include <cstdint>
#include <optional>

class TCoolRadioButton;

// The choice of the base model. The recommended model is pre-selected and bold; the selected one
// shows its features, its picture with its name, and a longer description on request.
class TStepBasis : public TStepWith<TFrameBasis>
{
public:
    TStepBasis(QWidget* owner, TStepId id);
    TStepId GetNextStepId() override;
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    // The features, name, picture and description of a model, BaseModels::Kasto to Orvex.
    void ShowModelInfo(std::uint8_t model);
    void BtBasisDetailsClick();
    // The model whose button is checked, if one is.
    std::optional<std::uint8_t> CheckedModel() const;

    // Indexed by BaseModels.
    const std::array<TCoolRadioButton*, 3> ModelButtons;
};
