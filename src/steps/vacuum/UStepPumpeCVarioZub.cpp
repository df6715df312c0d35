#include "UStepPumpeCVarioZub.h"

#include "UIniLang.h"

TStepPumpeCVarioZub::TStepPumpeCVarioZub(QWidget* owner, TStepId id)
    : TStepWith<TFramePumpeCVarioZub>(owner, id, 12)
{
}

void TStepPumpeCVarioZub::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}

void TStepPumpeCVarioZub::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Vakuumzubehör"), QStringLiteral("Progress.Vakuumzubehoer"));
}
