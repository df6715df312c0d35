#include "UStepPumpeCValveZub.h"

#include "UIniLang.h"

TStepPumpeCValveZub::TStepPumpeCValveZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCValveZub>(owner, id, 12)
{
}

void TStepPumpeCValveZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepPumpeCValveZub::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
