#include "UDetailBullets.h"

#include <algorithm>

namespace {

// Space between two detail lines, and the bullet's distance from a line's top.
const int kLineGap = 8;
const int kDotOffset = 6;

} // namespace

void TDetailBullets::Show(const QStringList& texts) const
{
    // The lines follow one another as their texts need: a line that wraps pushes the next one
    // down, a short one leaves no gap.
    int top = Labels[0]->y();
    const int oneLine = Labels[0]->fontMetrics().height();
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        QLabel* label = Labels[i];
        const bool filled = static_cast<qsizetype>(i) < texts.size();
        label->setText(filled ? texts[static_cast<qsizetype>(i)] : QString());
        const int height = std::max(oneLine, label->heightForWidth(label->width()));
        label->setGeometry(label->x(), top, label->width(), height);
        Dots[i]->move(Dots[i]->x(), top + kDotOffset);
        Dots[i]->setVisible(filled);
        top += height + kLineGap;
    }
    // The labels draw no background of their own; redraw the box so no old text shows through.
    Box->repaint();
}
