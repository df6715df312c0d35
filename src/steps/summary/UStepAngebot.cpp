#include "UStepAngebot.h"

#include "UIniLang.h"

TStepAngebot::TStepAngebot(QWidget* owner, TStepId id)
    : TStepWith<TFrameAngebot>(owner, id, 0)
{
}

void TStepAngebot::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    ProgressCaption = GetText(QStringLiteral("Kontaktformular"), QStringLiteral("Progress.Kontakt"));
}

void TStepAngebot::Translate()
{
    TranslateComponent(Frame.get(), LanguageFile);
    ProgressCaption = GetText(QStringLiteral("Kontaktformular"), QStringLiteral("Progress.Kontakt"));
}
