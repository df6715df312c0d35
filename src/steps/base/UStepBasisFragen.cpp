/*
 * Turns one or two yes/no answers into a base model. The constructor wires the radio buttons, and
 * Enter starts with a blank first question and Next disabled. A deciding click names the
 * successor, enables Next and requests the move; Store reads the model from the buttons, not from
 * the clicks.
 */
#include "UStepBasisFragen.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "ui_UFrameBasisFragen.h"

namespace {


} // namespace

TStepBasisFragen::TStepBasisFragen(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasisFragen>(owner, id, StepIds::None)
{
    Progress = {"Basisgerät", "Progress.Basis"};
    View->RadioBasisFragen1Ja->OnClick = [this] { RadioBasisFragen1Click(); };
    View->RadioBasisFragen1Nein->OnClick = [this] { RadioBasisFragen1Click(); };
    View->RadioBasisFragen2Ja->OnClick = [this] { RadioBasisFragen2Click(); };
    View->RadioBasisFragen2Nein->OnClick = [this] { RadioBasisFragen2Click(); };
}

TQuestionRow TStepBasisFragen::Question1() const
{
    return {View->LblBasisFragen1, View->GbBasisFragen1, View->RadioBasisFragen1Ja, View->RadioBasisFragen1Nein};
}

TQuestionRow TStepBasisFragen::Question2() const
{
    return {View->LblBasisFragen2, View->GbBasisFragen2, View->RadioBasisFragen2Ja, View->RadioBasisFragen2Nein};
}

void TStepBasisFragen::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    Question1().Uncheck();
    Question2().Uncheck();
    Question2().Hide();
    SetNextEnabled(false);
}

void TStepBasisFragen::HideQuestion2(const QGroupBox* box)
{
    // Only the first question's box withdraws the second; a call for another box changes nothing.
    if (box != View->GbBasisFragen1)
        return;
    Question2().Uncheck();
    Question2().Hide();
}

void TStepBasisFragen::RadioBasisFragen1Click()
{
    HideQuestion2(View->GbBasisFragen1);
    if (View->RadioBasisFragen1Nein->isChecked()) {
        // "Nein" alone settles the model, so the second question is skipped.
        SetNextStepId(StepIds::Basis);
        SetNextEnabled(true);
        RequestNext();
        return;
    }
    // "Ja" asks the second question; the Next button keeps its state, so a return visit that had
    // already decided can still go on as before.
    Question2().Uncheck();
    Question2().Show();
}

void TStepBasisFragen::RadioBasisFragen2Click()
{
    SetNextStepId(StepIds::Basis);
    SetNextEnabled(true);
    RequestNext();
}

void TStepBasisFragen::Store(TKolmaris& config)
{
    // "Nein" to question 1 gives Kasto whatever question 2 holds; "Ja" then "Ja" gives Orvex; "Ja"
    // then "Nein" gives Lumbra, as does a second question left open.
    if (View->RadioBasisFragen1Nein->isChecked())
        config.BaseModel = BaseModels::Kasto;
    else if (View->RadioBasisFragen2Ja->isChecked())
        config.BaseModel = BaseModels::Orvex;
    else
        config.BaseModel = BaseModels::Lumbra;
}

bool TStepBasisFragen::CanGoBack()
{
    // Back withdraws the second question before it leaves the step.
    const bool withdraw = Question2().Shown();
    if (withdraw)
        Question2().Hide();
    // Undoes what a deciding click set, on both paths. With question 2 showing, the first Back
    // returns false and the next one true.
    SetNextStepId(StepIds::None);
    SetNextEnabled(false);
    return !withdraw;
}

