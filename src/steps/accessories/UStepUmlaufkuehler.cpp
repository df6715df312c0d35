#include "UStepUmlaufkuehler.h"

#include "UIniLang.h"

TStepUmlaufkuehler::TStepUmlaufkuehler(QWidget* owner, TStepId id)
    : TStepWith<TFrameUmlaufkuehler>(owner, id, 32)
{
}

void TStepUmlaufkuehler::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Umlaufkühler"), QStringLiteral("Progress.Kuehler"));
}

void TStepUmlaufkuehler::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Umlaufkühler"), QStringLiteral("Progress.Kuehler"));
}
