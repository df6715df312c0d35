/*
 * Walks a small decision tree of yes/no questions that ends in one of four glass sets. Each click
 * handler first clears the rows below its own, then either shows the next question or calls
 * Decide, which writes the set and asks the wizard to go on. The same rows carry different
 * questions depending on the base model, so the handlers of rows 1 and 2 and the No of row 3
 * branch on Orvex(). A change to a label in Enter or a handler therefore has to be matched in the
 * handler that evaluates that row.
 */
#include "UStepGlasFragen.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "ui_UFrameGlasFragen.h"

namespace {


QString AutomaticPrograms()
{
    return TextOf("Möchten Sie die automatischen Destillationsprogramme des Solvix Orvex nutzen?",
                  "Glas.Fragen1");
}

QString Reflux()
{
    return TextOf("Destillieren Sie im Rückfluß?", "Glas.Fragen2");
}

QString DryIce()
{
    return TextOf("Destillieren Sie tiefsiedende Lösemittel, und wollen Sie Trockeneis als Kühlmittel verwenden?",
                  "Glas.Fragen4");
}

QString VerticalCondenser()
{
    return TextOf("Wollen Sie einen platzsparenden Vertikalkühler einsetzen?", "Glas.Fragen5");
}

} // namespace

TStepGlasFragen::TStepGlasFragen(QWidget* owner, TStepId id)
    : TStepWith<TFrameGlasFragen>(owner, id, StepIds::None)
{
    Progress = {"Glassatz", "Progress.Glas"};
}

// The array is built anew on each call, but it holds pointers, so hiding or unchecking through a
// copy acts on the real controls.
std::array<TQuestionRow, 5> TStepGlasFragen::Rows() const
{
    const auto* v = View;
    return {{{v->LblGlasFragen1, v->GbGlasFragen1, v->RadioGlasFragen1Ja, v->RadioGlasFragen1Nein},
             {v->LblGlasFragen2, v->GbGlasFragen2, v->RadioGlasFragen2Ja, v->RadioGlasFragen2Nein},
             {v->LblGlasFragen3, v->GbGlasFragen3, v->RadioGlasFragen3Ja, v->RadioGlasFragen3Nein},
             {v->LblGlasFragen4, v->GbGlasFragen4, v->RadioGlasFragen4Ja, v->RadioGlasFragen4Nein},
             {v->LblGlasFragen5, v->GbGlasFragen5, v->RadioGlasFragen5Ja, v->RadioGlasFragen5Nein}}};
}

// Without a configuration this is false, and the questions follow the path of the other models.
bool TStepGlasFragen::Orvex() const
{
    return Config && Config->BaseModel == BaseModels::Orvex;
}

void TStepGlasFragen::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->RadioGlasFragen1Ja->OnClick = [this] { RadioGlasFragen1JaClick(); };
    View->RadioGlasFragen1Nein->OnClick = [this] { RadioGlasFragen1NeinClick(); };
    View->RadioGlasFragen2Ja->OnClick = [this] { RadioGlasFragen2JaClick(); };
    View->RadioGlasFragen2Nein->OnClick = [this] { RadioGlasFragen2NeinClick(); };
    View->RadioGlasFragen3Ja->OnClick = [this] { RadioGlasFragen3JaClick(); };
    View->RadioGlasFragen3Nein->OnClick = [this] { RadioGlasFragen3NeinClick(); };

    // Row 1 is only unchecked, never hidden, so one question remains on the screen.
    const auto rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Uncheck();
        if (i > 0)
            rows[i].Hide();
    }
    // Orvex starts with its automatic programmes; Kasto and Lumbra with dry ice. Orvex labels its
    // third row only when it shows it.
    if (Orvex()) {
        View->LblGlasFragen1->setText(AutomaticPrograms());
        View->LblGlasFragen2->setText(Reflux());
    } else {
        View->LblGlasFragen1->setText(DryIce());
        View->LblGlasFragen2->setText(VerticalCondenser());
        View->LblGlasFragen3->setText(Reflux());
    }
    // Next stays disabled until Decide enables it, as no set has been recommended yet.
    SetNextEnabled(false);
}

void TStepGlasFragen::ClearRowsBelow(int row)
{
    // The 1-based row number equals the 0-based index of the row after it: row 1 starts the loop
    // at index 1, which is row 2.
    const auto rows = Rows();
    for (std::size_t i = static_cast<std::size_t>(row); i < rows.size(); ++i) {
        rows[i].Uncheck();
        rows[i].Hide();
    }
    SetNextStepId(StepIds::None);
    SetNextEnabled(false);
}

void TStepGlasFragen::ShowRow(int row, const QString& label)
{
    // Unchecked before it is shown, so an answer given under a former label cannot pass for an
    // answer to the new question.
    const TQuestionRow question = Rows()[static_cast<std::size_t>(row - 1)];
    question.Label->setText(label);
    question.Uncheck();
    question.Show();
}

void TStepGlasFragen::ShowRow(int row)
{
    // Keeps the label set in Enter; the caller has already unchecked the row through
    // ClearRowsBelow.
    Rows()[static_cast<std::size_t>(row - 1)].Show();
}

void TStepGlasFragen::Decide(std::uint8_t glassSet)
{
    // Config must be set here. The successor and the Next button come before RequestNext because
    // ClearRowsBelow has just withdrawn both.
    Config->GlassSet = glassSet;
    SetNextStepId(StepIds::Glas);
    SetNextEnabled(true);
    RequestNext();
}

void TStepGlasFragen::RadioGlasFragen1JaClick()
{
    // Orvex goes on to reflux in row 2; for the other models a Yes to dry ice settles on Q7 at
    // once.
    ClearRowsBelow(1);
    if (Orvex())
        ShowRow(2, Reflux());
    else
        Decide(GlassSets::Q7);
}

void TStepGlasFragen::RadioGlasFragen1NeinClick()
{
    ClearRowsBelow(1);
    ShowRow(2, Orvex() ? DryIce() : VerticalCondenser());
}

void TStepGlasFragen::RadioGlasFragen2JaClick()
{
    ClearRowsBelow(2);
    // On Orvex row 2 asks about reflux after a Yes in row 1 and about dry ice after a No, hence Q8
    // or Q7. On the other models it asks about the vertical condenser, and Yes leads to reflux.
    if (Orvex())
        Decide(View->RadioGlasFragen1Ja->isChecked() ? GlassSets::Q8 : GlassSets::Q7);
    else
        ShowRow(3);
}

void TStepGlasFragen::RadioGlasFragen2NeinClick()
{
    ClearRowsBelow(2);
    if (Orvex())
        ShowRow(3, VerticalCondenser());
    else
        Decide(GlassSets::Q2);
}

void TStepGlasFragen::RadioGlasFragen3JaClick()
{
    ClearRowsBelow(3);
    // Q8 on both paths: vertical condenser on Orvex, reflux on the other models.
    Decide(GlassSets::Q8);
}

void TStepGlasFragen::RadioGlasFragen3NeinClick()
{
    ClearRowsBelow(3);
    // Orvex with programmes but neither reflux nor vertical condenser gets Q4, without programmes
    // and dry ice Q2.
    if (Orvex())
        Decide(View->RadioGlasFragen1Ja->isChecked() ? GlassSets::Q4 : GlassSets::Q2);
    else
        Decide(GlassSets::Q4);
}

bool TStepGlasFragen::CanGoBack()
{
    // Back withdraws the lowest question shown; only with the first alone does it leave the step.
    const auto rows = Rows();
    bool withdrew = false;
    // Searches from the bottom and stops before index 0, so row 1 is never withdrawn. With rows 1
    // to 3 shown, the first Back hides row 3, the second row 2, and the third returns true.
    for (std::size_t i = rows.size() - 1; i > 0; --i) {
        if (rows[i].Shown()) {
            rows[i].Hide();
            withdrew = true;
            break;
        }
    }
    // Config->GlassSet keeps its last value; only the way forward is closed until a question is
    // answered again.
    SetNextStepId(StepIds::None);
    SetNextEnabled(false);
    return !withdrew;
}

