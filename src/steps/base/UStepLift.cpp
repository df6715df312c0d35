#include "UStepLift.h"

#include "UIniLang.h"

TStepLift::TStepLift(QWidget* owner, TStepId id)
    : TStepWith<TFrameLift>(owner, id, 7)
{
}

void TStepLift::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}

void TStepLift::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Basisgerät"), QStringLiteral("Progress.Basis"));
}
