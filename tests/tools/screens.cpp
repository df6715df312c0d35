// Walks the real wizard along a journey and saves a picture of the screens it is told to.
//
//   rota_screens JOURNEY OUTDIR [LANGUAGE]
//
// A journey is a text file, one command a line ('#' starts a comment):
//   shot NAME            the main window as OUTDIR/NAME.png
//   next | back          the main window's buttons
//   until ID             Next until step ID is current
//   click NAME           a radio box, check box or button of the current step (or main window)
//   type NAME TEXT       replaces the text of an edit box
//   left NAME | right NAME   a mouse press on a label
//   cart NAME            opens the selection list, saves it as NAME.png, closes it
//   dialog NAME BUTTON   clicks BUTTON, saves the modal window it opens as NAME.png, closes it
//   wait MS              lets the event loop run
// LANGUAGE is the base name of a shipped language file; without it the German defaults show.
#include "Wizard.h"

#include "UControls.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

void Save(QWidget* widget, const QString& path)
{
    if (!widget->grab().save(path))
        qFatal("cannot save %s", qPrintable(path));
}

// Saves the modal window the action opens, then closes it.
void SaveModal(const std::function<void()>& action, const QString& path)
{
    QTimer::singleShot(50, [path] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no modal window for %s", qPrintable(path));
        Save(dialog, path);
        dialog->accept();
    });
    action();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    if (argc < 3)
        qFatal("usage: rota_screens JOURNEY OUTDIR [LANGUAGE]");
    QFile journey(QString::fromLocal8Bit(argv[1]));
    if (!journey.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    TWizard wizard(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    // Messages would block; the journey sees them in the log instead.
    wizard.Messages.OnMessage = [](const TMessageRecorder::TMessage& m) { qInfo("message: %s", qPrintable(m.Text)); };

    QTextStream in(&journey);
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString arg = line.section(QLatin1Char(' '), 1, 1);
        const QString rest = line.section(QLatin1Char(' '), 2);
        QApplication::processEvents();
        if (command == QLatin1String("shot")) {
            Save(&wizard.Rota(), out + QLatin1Char('/') + arg + QLatin1String(".png"));
        } else if (command == QLatin1String("next")) {
            wizard.Next();
        } else if (command == QLatin1String("back")) {
            wizard.Back();
        } else if (command == QLatin1String("until")) {
            if (!wizard.NextUntil(static_cast<TStepId>(arg.toInt())))
                qFatal("line %d: step %s not reached, stuck on %d", lineNumber, qPrintable(arg), wizard.CurrentId());
        } else if (command == QLatin1String("click")) {
            auto* button = wizard.Find<QAbstractButton>(arg);
            if (!button)
                qFatal("line %d: no button %s on step %d", lineNumber, qPrintable(arg), wizard.CurrentId());
            if (qobject_cast<QPushButton*>(button))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                wizard.Click(button);
        } else if (command == QLatin1String("type")) {
            QWidget* box = wizard.Find(arg);
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                edit->setText(rest);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
                memo->setPlainText(rest);
            else
                qFatal("line %d: no edit box %s", lineNumber, qPrintable(arg));
        } else if (command == QLatin1String("left") || command == QLatin1String("right")) {
            QWidget* label = wizard.Find(arg);
            if (!label)
                qFatal("line %d: no label %s", lineNumber, qPrintable(arg));
            QTest::mousePress(label, command == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton);
            QTest::mouseRelease(label, command == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton);
        } else if (command == QLatin1String("cart")) {
            SaveModal([&] { QTest::mouseClick(wizard.Rota().BtCart, Qt::LeftButton); },
                      out + QLatin1Char('/') + arg + QLatin1String(".png"));
        } else if (command == QLatin1String("dialog")) {
            auto* button = wizard.Find<QAbstractButton>(line.section(QLatin1Char(' '), 2, 2));
            if (!button)
                qFatal("line %d: no button", lineNumber);
            SaveModal([&] { QTest::mouseClick(button, Qt::LeftButton); }, out + QLatin1Char('/') + arg + QLatin1String(".png"));
        } else if (command == QLatin1String("wait")) {
            QTest::qWait(arg.toInt());
        } else {
            qFatal("line %d: unknown command %s", lineNumber, qPrintable(command));
        }
    }
    return 0;
}
