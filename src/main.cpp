#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Zuduzivozozevidadu Rotationsverdampfer"),
                             QStringLiteral("Das Hauptfenster gibt es noch nicht."));
    return 0;
}
