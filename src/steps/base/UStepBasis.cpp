#include "UStepBasis.h"

#include "UIniLang.h"

TStepBasis::TStepBasis(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasis>(owner, id, 5)
{
}

void TStepBasis::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}

void TStepBasis::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}
