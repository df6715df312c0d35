#include "UStepVakuum.h"

#include "UIniLang.h"

TStepVakuum::TStepVakuum(QWidget* owner, TStepId id)
    : TStepWith<TFrameVakuum>(owner, id, 1)
{
}

void TStepVakuum::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepVakuum::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
