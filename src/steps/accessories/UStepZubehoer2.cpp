#include "UStepZubehoer2.h"

#include "UIniLang.h"

TStepZubehoer2::TStepZubehoer2(QWidget* owner, TStepId id)
    : TStepWith<TFrameZubehoer2>(owner, id, 33)
{
}

void TStepZubehoer2::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Zubehör"), QStringLiteral("Progress.Zubehoer"));
}

void TStepZubehoer2::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Zubehör"), QStringLiteral("Progress.Zubehoer"));
}
