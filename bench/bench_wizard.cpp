// A step change of the real wizard against the least a Qt Widgets window does to swap two panels.
// Prints the median against its bar and the ratio of the medians measured in this run.
#include "UFormRota.h"
#include "UStartup.h"
#include "UStepManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

// The benchmark functions take only a State, so main passes the folder through this variable and
// must set it before the benchmarks run.
QString AppDir;

// The built program's parts in a folder of their own with one language, so no window asks.
QString MakeFolder(QTemporaryDir& dir)
{
    const QDir app(AppDir);
    for (const QString& part : {TFormRota::PictureLibraryName(), QStringLiteral("gfx"), QStringLiteral("catalog.ini"),
                                QStringLiteral("settings.ini")})
        QFile::link(app.filePath(part), dir.filePath(part));
    // Linking creates no directories, so lng has to exist before the language file is linked into
    // it.
    QDir(dir.path()).mkdir(QStringLiteral("lng"));
    QFile::link(app.filePath(QStringLiteral("lng/Deutsch.lng")), dir.filePath(QStringLiteral("lng/Deutsch.lng")));
    return dir.path();
}

void WizardNext(benchmark::State& state)
{
    // Declared before the program, so it is destroyed after it: the folder outlasts the program
    // that runs from it.
    QTemporaryDir dir;
    auto program = StartProgram(MakeFolder(dir));
    TFormRota& rota = *program->Rota;
    auto* next = rota.findChild<QPushButton*>(QStringLiteral("BtNext"));
    auto* back = rota.findChild<QPushButton*>(QStringLiteral("BtBack"));
    // Handles the events pending from start-up, so that they do not fall into the first timed
    // click.
    QApplication::processEvents();
    for (auto _ : state) {
        // click() runs the connected slots before it returns and repaint() paints at once, so the
        // timed span holds both the step change and its drawing.
        next->click();
        rota.repaint();
        // The way back is untimed, and its repaint is done before the clock resumes, so each pass
        // starts from the same painted step.
        state.PauseTiming();
        back->click();
        rota.repaint();
        state.ResumeTiming();
    }
    if (rota.StepManager()->Current()->StepId != 2)
        state.SkipWithError("the wizard did not move");
}

void MinimalPanelSwap(benchmark::State& state)
{
    QWidget window;
    window.resize(775, 540);
    QWidget* panels[2];
    for (QWidget*& panel : panels) {
        panel = new QWidget(&window);
        panel->setGeometry(8, 80, 705, 393);
        (new QLabel(QStringLiteral("Alle Solvix Modelle weisen diese Vorteile auf:"), panel))->move(8, 8);
        auto* memo = new QPlainTextEdit(panel);
        memo->setGeometry(8, 52, 689, 333);
        memo->setPlainText(QStringLiteral("- Abnehmbares Panel\n\n- Übertemperaturschutz\n\n- Schutzklasse IP 67"));
        // An explicit hide keeps the panel hidden when the window is shown; otherwise showing the
        // window would show both panels.
        panel->hide();
    }
    panels[0]->show();
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        panels[1]->show();
        panels[0]->hide();
        window.repaint();
        state.PauseTiming();
        panels[0]->show();
        panels[1]->hide();
        window.repaint();
        state.ResumeTiming();
    }
}

// Keeps the median of every benchmark for the ratio.
class TMedians : public benchmark::ConsoleReporter
{
public:
    TMedians() : ConsoleReporter(OO_None) {}
    std::map<std::string, double> Median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The aggregates arrive as runs of their own. The function name lacks the suffixes for
        // iterations and repeats, so main can look up the bare name. The time is in the
        // benchmark's unit, microseconds.
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                Median[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppDir = qEnvironmentVariable("ROTA_APP_DIR", QStringLiteral(ROTA_APP_DIR));
    // Each of the 15 repetitions gives the mean of 200 clicks, and the median is taken over those
    // 15 means.
    benchmark::RegisterBenchmark("WizardNext", WizardNext)->Repetitions(15)->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond)->Iterations(200);
    benchmark::RegisterBenchmark("MinimalPanelSwap", MinimalPanelSwap)->Repetitions(15)->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond)->Iterations(200);
    benchmark::Initialize(&argc, argv);
    TMedians reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A filter on the command line can leave a benchmark out, and then there is no ratio to print.
    if (!reporter.Median.count("WizardNext") || !reporter.Median.count("MinimalPanelSwap"))
        return 1;
    const double next = reporter.Median["WizardNext"], swap = reporter.Median["MinimalPanelSwap"];
    // In microseconds: medians of 1500 and 500 print as 1.50 ms, 3.00 x and 0.50 ms, and pass. The
    // ratio does not affect the exit code.
    const bool pass = next <= 2000;
    std::printf("Next (welcome -> advantages): median %.2f ms, %.2f x a minimal Qt panel swap (%.2f ms)"
                " (bar: at most 2.00 ms) %s\n",
                next / 1000, next / swap, swap / 1000, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
