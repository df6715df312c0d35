#pragma once

#include "UFrameGlasFragen.h"
#include "UQuestionRow.h"

#include <array>
#include <cstdint>

// Up to three yes/no questions, depending on the base model, that recommend a glass set. The
// deciding answer writes the set at once and moves the wizard on; Back first withdraws the
// lowest question shown.
class TStepGlasFragen : public TStepWith<TFrameGlasFragen>
{
public:
    TStepGlasFragen(QWidget* owner, TStepId id);
    bool CanGoBack() override;
    void Enter(TKolmaris& config) override;

private:
    // Rows 1 to 5 at indices 0 to 4; the last two are never shown.
    std::array<TQuestionRow, 5> Rows() const;
    bool Orvex() const;
    // Unchecks and hides every row below row (1-based) and takes the decision back.
    void ClearRowsBelow(int row);
    void ShowRow(int row, const QString& label);
    void ShowRow(int row);
    void Decide(std::uint8_t glassSet);

    void RadioGlasFragen1JaClick();
    void RadioGlasFragen1NeinClick();
    void RadioGlasFragen2JaClick();
    void RadioGlasFragen2NeinClick();
    void RadioGlasFragen3JaClick();
    void RadioGlasFragen3NeinClick();
};
