// The program's start-up as main() runs it, ended once the welcome screen has been painted in the
// chosen language: run under callgrind by bench/profile-startup.sh, which prints the instructions
// of each part. No clock is read on the way, so the counts are those of the program itself.
//
//   bench_startup_profile [APPDIR] [--memory]
//   bench_startup_profile --minimal   (the yardstick: one window as bench_minimal_window shows it)
//
// With --memory it prints the peak resident memory (VmHWM) once the welcome screen is painted,
// 0.3 s later (the event loop running meanwhile) and with every step built.
#include "UFormRota.h"
#include "UStartup.h"
#include "UStepTable.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray PeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("VmHWM:"))
                return line.mid(6).simplified();
    return "unknown";
}

// What the event loop's first pass paints once the screen is translated: what the translation
// changed, not the whole window. Kept apart, so that the profile shows it.
Q_NEVER_INLINE void PaintTranslated(QWidget* window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--minimal"))) {
        QLabel window(QStringLiteral("Minimal"));
        window.setWindowTitle(QStringLiteral("Minimal Qt window"));
        window.resize(775, 540);
        window.show();
        // Painted once it is exposed, as the program's window is.
        QTimer poll;
        poll.callOnTimeout([&] {
            if (window.windowHandle() && window.windowHandle()->isExposed())
                QApplication::quit();
        });
        poll.start(1);
        QApplication::exec();
        window.repaint();
        std::_Exit(0);
    }
    QApplication::setApplicationName(QStringLiteral("rotationsverdampfer"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.varnholt.Rotationsverdampfer"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    const bool memory = args.contains(QStringLiteral("--memory"));
    const auto folder = std::find_if(args.begin(), args.end(), [](const QString& a) { return !a.startsWith('-'); });
    const std::unique_ptr<TProgram> program =
        StartProgram(folder != args.end() ? *folder : QApplication::applicationDirPath());
    if (!program || !program->Rota->Created())
        return 1;
    // The translated screen reaches the display; then out at once, before the event loop would
    // build the other steps, and without tearing down what the program keeps until its end.
    PaintTranslated(program->Rota.get());
    if (!memory)
        std::_Exit(0);

    std::printf("peak memory with the welcome screen painted: %s\n", PeakMemory().constData());
    // As the program stands a moment later, once the event loop has built the steps ahead.
    QTimer::singleShot(300, &app, &QApplication::quit);
    QApplication::exec();
    std::printf("peak memory 0.3 s later: %s\n", PeakMemory().constData());
    for (const TStepManager::TStepRow& row : ProductStepTable())
        program->Rota->StepManager()->FindStep(row.Id);
    std::printf("peak memory with every step built: %s\n", PeakMemory().constData());
    std::fflush(stdout);
    std::_Exit(0);
}
