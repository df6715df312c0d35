// The yardstick for start-up and memory: the least a Qt Widgets program does to show one window.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Minimal"));
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(775, 540);
    window.show();
    return QApplication::exec();
}
