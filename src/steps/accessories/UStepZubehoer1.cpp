/*
 * Runs a step with two independent check boxes and one details area they share. Enter connects the
 * clicks and presets the boxes from config.Coated. ShieldDetails and HoodDetails each pass their
 * texts, box and picture to ShowItem, and Store copies both boxes into config.
 */
#include "UStepZubehoer1.h"

#include "UIniLang.h"
#include "UKolmaris.h"
#include "UPictureIds.h"
#include "ui_UFrameZubehoer1.h"

namespace {


} // namespace

TStepZubehoer1::TStepZubehoer1(QWidget* owner, TStepId id)
    : TStepWith<TFrameZubehoer1>(owner, id, StepIds::GlasSchliff)
{
    Progress = {"Zubehör", "Progress.Zubehoer"};
}

// Labels and dots are matched by position, so both lists must keep the same order.
TDetailBullets TStepZubehoer1::Details() const
{
    return {View->GbZubehoer1Text,
            {View->LblZubehoer1Text1, View->LblZubehoer1Text2, View->LblZubehoer1Text3, View->LblZubehoer1Text4},
            {View->DotZubehoer1Text1, View->DotZubehoer1Text2, View->DotZubehoer1Text3, View->DotZubehoer1Text4}};
}

void TStepZubehoer1::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->CheckZubehoer1Schild->OnClick = [this] { ShieldDetails(); };
    View->CheckZubehoer1Haube->OnClick = [this] { HoodDetails(); };
    // Without a coated set no item is shown below, so lines from an earlier visit have to be
    // replaced here.
    Details().Show({});
    // Every forward arrival starts from the recommendation, never from an earlier choice.
    View->CheckZubehoer1Schild->SetChecked(false);
    View->CheckZubehoer1Haube->SetChecked(config.Coated);
    if (config.Coated)
        HoodDetails();
    else
        View->PnZubehoer1Pic->hide();
}

void TStepZubehoer1::ShowItem(const QStringList& lines, const QAbstractButton* box, std::uint8_t picture)
{
    Details().Show(lines);
    View->LblZubehoer1ImageDetail->setText(box->text());
    View->LblZubehoer1ImageDetail->show();
    // isHidden asks about the panel's own state; isVisible would also be false while a parent is
    // not yet shown.
    if (View->PnZubehoer1Pic->isHidden())
        View->PnZubehoer1Pic->show();
    ShowPicture(picture, View->ImageZubehoer1, -1);
}

void TStepZubehoer1::ShieldDetails()
{
    ShowItem({TextOf("Aus widerstandsfähigem, hochtransparentem Kunststoff zum Schutz beim Kolbenwechsel",
                     "Schild.Caption1"),
              TextOf("Wird auf dem Heizbadrand befestigt", "Schild.Caption2")},
             View->CheckZubehoer1Schild, PictureIds::Shield);
}

void TStepZubehoer1::HoodDetails()
{
    ShowItem({TextOf("Aus widerstandsfähigem, hochtransparentem Kunststoff zum Schutz vor Implosionen",
                     "Haube.Caption1"),
              TextOf("Hohe Visibilität", "Haube.Caption2"),
              TextOf("Einfacher und schneller Zugriff auf den Kolben und das Heizbad",
                     "Haube.Caption3")},
             View->CheckZubehoer1Haube, PictureIds::Hood);
}

void TStepZubehoer1::Store(TKolmaris& config)
{
    // The flags do not exclude each other: shield and hood may both be taken.
    config.Shield = View->CheckZubehoer1Schild->isChecked();
    config.Hood = View->CheckZubehoer1Haube->isChecked();
}

