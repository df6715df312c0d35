#include "UStartup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rotationsverdampfer"));
    // Known to the desktop by these; no display name, which Qt would append to every window title.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnholt.Rotationsverdampfer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/design/icon.png")));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    const std::unique_ptr<TProgram> program = StartProgram(QApplication::applicationDirPath());
    if (!program)
        return 1;
    return QApplication::exec();
}
