#include "UStepBasisFragen.h"

#include "UIniLang.h"

TStepBasisFragen::TStepBasisFragen(QWidget* owner, TStepId id)
    : TStepWith<TFrameBasisFragen>(owner, id, 5)
{
}

void TStepBasisFragen::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}

void TStepBasisFragen::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}
