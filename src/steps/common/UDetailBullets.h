#pragma once

#include "UControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <array>

// The details group box of a choice step: up to four word-wrapping lines, each with its bullet.
struct TDetailBullets
{
    QGroupBox* Box;
    std::array<QLabel*, 4> Labels;
    std::array<TDot*, 4> Dots;

    // The first labels take the texts and show their bullets; the others are emptied and lose
    // theirs. A text that happens to be empty keeps its bullet: the item is still there.
    void Show(const QStringList& texts) const;
};
