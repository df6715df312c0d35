#pragma once

#include "Wizard.h"

#include <QStringList>

#include <functional>

// Walks the wizard along a journey, one command a line ('#' starts a comment):
//   next | back          the main window's buttons
//   until ID             Next (answering the question steps) until step ID is current
//   expect ID            fails unless step ID is current
//   click NAME           a radio box, check box or button of the current step (or main window)
//   type NAME TEXT       replaces the text of an edit box or memo
//   left NAME | right NAME   a mouse press on a label
//   cart NAME            opens the selection list, hands it to OnModal, closes it
//   dialog NAME BUTTON   clicks BUTTON, hands the modal window it opens to OnModal, closes it
//   shot NAME            hands the main window to OnShot
//   wait MS              lets the event loop run
// A command that cannot be carried out fails the journey with the line and the reason.
class TJourney
{
public:
    explicit TJourney(TWizard& wizard) : Wizard(wizard) {}

    std::function<void(const QString& name, QWidget* window)> OnShot;
    std::function<void(const QString& name, QWidget* dialog)> OnModal;

    // Empty when the journey went through, else what stopped it.
    QString Run(const QStringList& lines);

private:
    QString Step(const QString& line);
    QString Modal(const QString& name, const std::function<void()>& action);
    TWizard& Wizard;
};
