#pragma once

#include "UDetailBullets.h"
#include "UFrameZubehoer1.h"

// The protective shield and hood; the hood is recommended for a coated glass set. The details
// show the item clicked last, whether it became checked or not.
class TStepZubehoer1 : public TStepWith<TFrameZubehoer1>
{
public:
    TStepZubehoer1(QWidget* owner, TStepId id);
    void Enter(TKolmaris& config) override;
    void Store(TKolmaris& config) override;

private:
    TDetailBullets Details() const;
    void ShowItem(const QStringList& lines, const QAbstractButton* box, std::uint8_t picture);
    void ShieldDetails();
    void HoodDetails();
};
