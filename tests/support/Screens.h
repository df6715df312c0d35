#pragma once

#include "Wizard.h"

#include <QList>

#include <functional>

class QWidget;

// One configuration the steps are entered with.
struct TVariant {
    int Model = 0;
    int GlassSet = 0;
    int Pump = 0;
};
// Every model with every glass set and pump (and pump 0, none): 60 variants that give each model
// with both lifts, every glass set and joint, every pump with the valve alone and with the Woulff
// bottle, and an order list holding every kind of item.
QList<TVariant> Variants();
// A fresh configuration of the variant.
void Apply(TKolmaris& config, const TVariant& variant);

// Shown as far as the widget's own flags and its parents' up to root tell: the state the program
// sets, whether or not the frame is on screen right now.
bool Shown(const QWidget* w, const QWidget* root);

// Enters every step of the table with the variant, in table order, and clicks each box the user
// may click on it in turn (a check box twice), as the user finds them: seen runs after the entry
// and after every click. A question step answered stays where it is: only its screen counts.
void VisitScreens(const TWizard& wizard, const TVariant& variant, const std::function<void(TStep* step)>& seen);
