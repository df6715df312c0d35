#pragma once

#include "UFrameBasisFragen.h"
#include "UQuestionRow.h"

// Up to two yes/no questions that recommend a base model. The answer that decides moves the
// wizard on by itself; Back first withdraws the second question.
class TStepBasisFragen : public TStepWith<TFrameBasisFragen>
{
public:
    TStepBasisFragen(QWidget* owner, TStepId id);
    bool CanGoBack() override;
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    TQuestionRow Question1() const;
    TQuestionRow Question2() const;
    void HideQuestion2(const QGroupBox* box);
    void RadioBasisFragen1Click();
    void RadioBasisFragen2Click();
};
