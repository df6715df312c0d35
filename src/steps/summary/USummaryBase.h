#pragma once

// What the two summary screens share: up to five bullet lines beside a picture, and the view of
// the base configuration.

#include "UControls.h"

#include <QStringList>

#include <array>

class TKolmaris;
class TStep;

struct TSummaryControls {
    std::array<QLabel*, 5> Lines;
    std::array<TDot*, 5> Dots;
    QLabel* Extra;
    TImage* Image;
    std::array<TOverlay*, 3> Overlays; // in painting order: valve, regulator, sensor
    TCoolRadioButton* RadioGrund;
    TCoolRadioButton* RadioVakuum;
};

// Both summary frames carry the same controls.
template <class TFrameType>
TSummaryControls SummaryControlsOf(TFrameType* v)
{
    return {{v->LblZusText1, v->LblZusText2, v->LblZusText3, v->LblZusText4, v->LblZusText5},
            {v->DotZusText1, v->DotZusText2, v->DotZusText3, v->DotZusText4, v->DotZusText5},
            v->LblZusTextExtra,
            v->ImageZus,
            {v->CBVentil, v->CBRegulon, v->CBSensari},
            v->RadioZusGrund,
            v->RadioZusVakuum};
}

class TSummaryBase
{
public:
    // The base unit with its lift, the glass set, the ground joint and the protective accessories,
    // beside the picture of the base unit.
    void BaseView();

    // The lines of the base configuration; a number out of range shows a message and adds no line.
    static QStringList BaseLines(const TKolmaris& config);

protected:
    TSummaryBase(TStep& step, const TSummaryControls& controls);

    // Empties and hides every line with its bullet.
    void ClearLines();
    // Puts the lines into the labels and shows them; only five fit.
    void ShowLines(const QStringList& lines);
    void HideOverlays();

    const TSummaryControls Controls;
    TStep& Step;
};
