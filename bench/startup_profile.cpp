// The program's start-up as main() runs it, ended once the welcome screen has been painted in the
// chosen language: run under callgrind by bench/profile-startup.sh, which prints the instructions
// of each part. No clock is read on the way, so the counts are those of the program itself.
#include "UFormRota.h"
#include "UStartup.h"

#include <QApplication>
#include <QFont>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rotationsverdampfer"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnholt.Rotationsverdampfer"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    const QString appDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QApplication::applicationDirPath();
    const std::unique_ptr<TProgram> program = StartProgram(appDir);
    if (!program || !program->Rota->Created())
        return 1;
    // The translated screen reaches the display; then out at once, before the event loop would
    // build the other steps, and without tearing down what the program keeps until its end.
    program->Rota->repaint();
    std::_Exit(0);
}
