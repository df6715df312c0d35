/*
 * Runs a scripted journey through the wizard and stops at the first command that fails. Run cleans
 * each line and gives it to Step, which acts on the wizard; commands that open a modal window go
 * on through Modal. An empty string means success at each level, and Run adds the line number and
 * the current step to an error.
 */
#include "Journey.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

QString TJourney::Run(const QStringList& lines)
{
    for (int number = 0; number < lines.size(); ++number) {
        // The cut falls at the first '#' wherever it stands, so text for the type command cannot
        // contain one.
        const QString line = lines[number].section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // Lets events still queued from the previous command take effect before the next one looks
        // at the wizard.
        QApplication::processEvents();
        const QString error = Step(line);
        if (!error.isEmpty())
            return QStringLiteral("line %1 \"%2\" on step %3: %4").arg(number + 1).arg(line).arg(Wizard.CurrentId()).arg(error);
    }
    return {};
}

QString TJourney::Modal(const QString& name, const std::function<void()>& action)
{
    // OnModal sees the window while it is still open. A dialog is then accepted; a window of
    // another kind is left for AnswerModal to close.
    const bool shown = AnswerModal(action, [&](QWidget* modal) {
        if (OnModal)
            OnModal(name, modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
    });
    return shown ? QString() : QStringLiteral("no window opened");
}

QString TJourney::Step(const QString& line)
{
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString arg = line.section(QLatin1Char(' '), 1, 1);
    // Keeps the spaces inside the text: "type NAME A B" gives arg NAME and rest "A B". Two spaces
    // after the command would make arg empty.
    const QString rest = line.section(QLatin1Char(' '), 2);
    if (command == QLatin1String("next")) {
        Wizard.Next();
    } else if (command == QLatin1String("back")) {
        Wizard.Back();
    } else if (command == QLatin1String("until")) {
        if (!Wizard.NextUntil(static_cast<TStepId>(arg.toInt())))
            return QStringLiteral("stuck");
    } else if (command == QLatin1String("expect")) {
        if (Wizard.CurrentId() != arg.toInt())
            return QStringLiteral("another step is current");
    } else if (command == QLatin1String("click")) {
        auto* button = Wizard.Find<QAbstractButton>(arg);
        // isHidden reports the button's own state, so one whose parent is merely not shown yet
        // still passes.
        if (!button || button->isHidden())
            return QStringLiteral("no such control on screen");
        // mouseClick aims at the middle of the widget, which on a wide radio or check box can lie
        // outside the area that reacts.
        if (qobject_cast<QPushButton*>(button))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            Wizard.Click(button);
    } else if (command == QLatin1String("type")) {
        QWidget* box = Wizard.Find(arg);
        // setText emits textChanged but not textEdited, so code that waits for the latter does not
        // run.
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->setText(rest);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            memo->setPlainText(rest);
        else
            return QStringLiteral("no such edit box");
    } else if (command == QLatin1String("left") || command == QLatin1String("right")) {
        QWidget* label = Wizard.Find(arg);
        if (!label)
            return QStringLiteral("no such label");
        const Qt::MouseButton button = command == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(label, button);
        QTest::mouseRelease(label, button);
    } else if (command == QLatin1String("cart")) {
        if (Wizard.Find<QPushButton>("BtCart")->isHidden())
            return QStringLiteral("the cart button is hidden");
        return Modal(arg, [this] { QTest::mouseClick(Wizard.Find<QPushButton>("BtCart"), Qt::LeftButton); });
    } else if (command == QLatin1String("dialog")) {
        // The button is the third word; arg is only the name handed to OnModal.
        auto* button = Wizard.Find<QAbstractButton>(line.section(QLatin1Char(' '), 2, 2));
        if (!button)
            return QStringLiteral("no such button");
        return Modal(arg, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    } else if (command == QLatin1String("shot")) {
        if (OnShot)
            OnShot(arg, &Wizard.Rota());
    } else if (command == QLatin1String("wait")) {
        QTest::qWait(arg.toInt());
    } else {
        return QStringLiteral("unknown command");
    }
    return {};
}
