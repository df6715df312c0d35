#pragma once

#include "UFrameUmlaufkuehler.h"

class TCoolCheckBox;

// The two circulation chillers, of which the customer takes at most one; the checked one shows
// its data sheet and picture.
class TStepUmlaufkuehler : public TStepWith<TFrameUmlaufkuehler>
{
public:
    TStepUmlaufkuehler(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    void FrigonDetails();
    void FrigonMiniDetails();
    void ChillerClick(TCoolCheckBox* box, TCoolCheckBox* other, void (TStepUmlaufkuehler::*details)());
    void ShowDataSheet(std::uint8_t picture, const QStringList& lines);
    void HideDetails();
};
