#pragma once

#include "UPictureIds.h"
#include "UStep.h"

#include <QList>

#include <array>
#include <cstdint>
#include <span>

class TCoolEdit;
class TCoolLabel;
class TImage;

// The kinds of additional glass in their fixed order: the order of the check boxes on the
// additional-glass step and of the quantity steps that follow it.
enum class TGlassKind { VK, PK, VZ, DS, AK };

struct TGlassKindInfo {
    bool TKolmaris::*Flag;                             // the kind is wanted
    TStepId QuantityStep;                              // the step asking for its quantities
    std::span<std::int32_t> (*Counts)(TKolmaris&);     // its quantities, one entry per size
};

const std::array<TGlassKindInfo, 5>& GlassKinds();

// The quantity step of the first wanted kind after `after` (all kinds when absent), else the
// chillers: the wizard visits exactly the quantity steps of the wanted kinds, in kind order.
TStepId NextQuantityStep(const TKolmaris& config, const TGlassKind* after);

// One row of a quantity step: the number field and the size label beside it. Row i holds
// entry i of its kind's quantities.
struct TNumRow {
    TCoolEdit* Edit;
    TCoolLabel* Label;
};

// What a quantity step's screen consists of; each step fills it from its own frame.
struct TNumScreen {
    QList<TNumRow> Rows;
    QWidget* PicturePanel = nullptr;
    TImage* Image = nullptr;
    std::uint8_t Picture = PictureIds::None;   // the kind has no picture: its panel is hidden instead
};

// The five quantity steps: every forward arrival starts from zeros; a left press on a size label
// adds a piece, a right press removes one; Next writes the numbers into the kind's quantities.
class TStepNumBase : public TStep
{
public:
    TStepId GetNextStepId() override;
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Translate() override;
    // Throws EConvertError at the first field holding no whole number; the rows above it are stored.
    void Store(TKolmaris& config) override;

protected:
    TStepNumBase(QWidget* owner, TStepId id, TStepId nextStepId, TGlassKind kind);

    // Creates the step's designed frame, which it owns from then on, and returns its controls.
    template <class TFrameType>
    typename TFrameType::TForm* CreateFrame()
    {
        auto frame = std::make_unique<TFrameType>(Owner);
        auto* view = frame->View.get();
        Frame = std::move(frame);
        return view;
    }

    // Set by the step's constructor.
    TNumScreen Screen;

private:
    void SizeLabelMouseDown(TCoolEdit* edit, Qt::MouseButton button);

    const TGlassKind Kind;
};
