// Walks the real wizard along a journey and saves a picture of the screens it is told to.
//
//   rota_screens JOURNEY OUTDIR [LANGUAGE]
//
// The journey's commands are those of tests/support/Journey.h; "shot NAME" saves the main window
// as OUTDIR/NAME.png, "cart NAME" and "dialog NAME BUTTON" save the window they open.
// LANGUAGE is the base name of a shipped language file; without it the German defaults show.
#include "Journey.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    if (argc < 3)
        qFatal("usage: rota_screens JOURNEY OUTDIR [LANGUAGE]");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    TWizard wizard(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    // Messages would block; the journey sees them in the log instead.
    wizard.Messages.OnMessage = [](const TMessageRecorder::TMessage& m) { qInfo("message: %s", qPrintable(m.Text)); };

    const auto save = [&out](const QString& name, QWidget* window) {
        const QString path = out + QLatin1Char('/') + name + QLatin1String(".png");
        if (!window->grab().save(path))
            qFatal("cannot save %s", qPrintable(path));
    };
    TJourney journey(wizard);
    journey.OnShot = save;
    journey.OnModal = save;
    const QString error = journey.Run(QTextStream(&file).readAll().split(QLatin1Char('\n')));
    if (!error.isEmpty())
        qFatal("%s: %s", argv[1], qPrintable(error));
    return 0;
}
