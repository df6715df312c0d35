#include "UStepPumpeED.h"

#include "UIniLang.h"

TStepPumpeED::TStepPumpeED(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeED>(owner, id, 1)
{
}

void TStepPumpeED::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepPumpeED::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
