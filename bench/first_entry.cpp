// The first entry into a step whose frame is not built yet, in a fresh process as a user who
// presses Next on the welcome screen before the idle passes have built it meets it: the welcome
// step is made to name the step as its successor, and "Weiter >>" is clicked; then the window is
// repainted. Then Back and Next again: a later entry, into the built frame.
//
//   bench_first_entry STEP APPDIR
//   bench_first_entry --list          (the steps to measure: every step of the table but the first)
//
// Prints "step=STEP first_ms=... later_ms=... first_cpu_ms=... later_cpu_ms=...", the wall-clock
// times and the processor times of this thread. The program's idle passes never run: nothing here
// returns to the event loop between start-up and the measurement.
#include "UFormRota.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UStartup.h"
#include "UStepTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPushButton>

#include <cstdio>
#include <ctime>

namespace {

// Processor time of this thread, in milliseconds: on a busy machine the time spent waiting for a
// core says nothing about the work.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && QByteArray(argv[1]) == "--list") {
        for (std::size_t i = 1; i < ProductStepTable().size(); ++i)
            std::printf("%d\n", int(ProductStepTable()[i].Id));
        return 0;
    }
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_first_entry STEP APPDIR\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("rotationsverdampfer"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QStringList messages;
    SetMessageHandler([&](const QString& text, const QString&) { messages << text; });

    const int step = QString::fromLocal8Bit(argv[1]).toInt();
    const std::unique_ptr<TProgram> program = StartProgram(QString::fromLocal8Bit(argv[2]));
    if (!program || !program->Rota->Created())
        return 1;
    TFormRota& rota = *program->Rota;
    TStepManager& manager = *rota.StepManager();
    if (manager.IsBuilt(TStepId(step)) || !manager.Current() || manager.Current()->StepId != 2) {
        std::fprintf(stderr, "bench_first_entry: step %d is no step still to be built\n", step);
        return 1;
    }
    // A configuration on which every step's screen has something to show: Lumbra with motor lift,
    // a pump with every accessory kind offered, all extra glass kinds.
    TKolmaris& config = *rota.Config();
    config.Lift = 1;
    config.Pump = step == 16 ? 1 : step == 20 ? 2 : step == 19 ? 3 : 4;
    config.ExtraVK = config.ExtraPK = config.ExtraVZ = config.ExtraDS = config.ExtraAK = true;
    auto* next = rota.findChild<QPushButton*>(QStringLiteral("BtNext"));
    auto* back = rota.findChild<QPushButton*>(QStringLiteral("BtBack"));
    manager.Current()->SetNextStepId(TStepId(step));

    QElapsedTimer clock;
    clock.start();
    double cpu = ThreadMs();
    next->click();
    rota.repaint();
    const double first = clock.nsecsElapsed() / 1e6, firstCpu = ThreadMs() - cpu;
    if (manager.Current()->StepId != step) {
        std::fprintf(stderr, "bench_first_entry: the wizard did not reach step %d\n", step);
        return 1;
    }
    back->click();
    rota.repaint();
    manager.Current()->SetNextStepId(TStepId(step));
    clock.restart();
    cpu = ThreadMs();
    next->click();
    rota.repaint();
    const double later = clock.nsecsElapsed() / 1e6, laterCpu = ThreadMs() - cpu;
    std::printf("step=%d first_ms=%.2f later_ms=%.2f first_cpu_ms=%.2f later_cpu_ms=%.2f%s\n", step, first, later,
                firstCpu, laterCpu,
                messages.isEmpty() ? "" : qPrintable(" messages=" + messages.join(QLatin1String(" / "))));
    std::fflush(stdout);
    std::_Exit(0);
}
