// The first request of a picture from the picture library, which expands it from its packed
// form: the largest picture (at twice the size) in a freshly loaded library, against one frame
// of a 60 Hz screen; then a request already served, and every picture of both sets at once.
// Each iteration loads the library anew and unloads it, so that each first request is one.
//
//   build/bench/bench_picturelib [--benchmark_repetitions=N]
//
// Prints the largest picture and the bar (the median first request at most a quarter of a
// frame, 4 ms) with PASS or FAIL; exits non-zero when it fails.

#include <benchmark/benchmark.h>

#include <QLibrary>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using BitmapFunction = const unsigned char* (*)(unsigned char, unsigned int*);

struct Library {
    QLibrary file{QStringLiteral(ROTA_APP_DIR "/ZirUvav")};
    BitmapFunction bitmap = nullptr, bitmap2x = nullptr;

    Library()
    {
        if (!file.load())
            return;
        bitmap = reinterpret_cast<BitmapFunction>(file.resolve("Bitmap"));
        bitmap2x = reinterpret_cast<BitmapFunction>(file.resolve("Bitmap2x"));
    }
    ~Library() { file.unload(); }
    bool ok() const { return bitmap && bitmap2x; }
};

// The number of the largest picture at twice the size, and its bytes.
std::pair<int, unsigned int> Largest()
{
    Library library;
    std::pair<int, unsigned int> largest{-1, 0};
    for (int number = 0; library.ok() && number < 256; ++number) {
        unsigned int size = 0;
        if (library.bitmap2x(static_cast<unsigned char>(number), &size) && size > largest.second)
            largest = {number, size};
    }
    return largest;
}

const std::pair<int, unsigned int> LargestPicture = Largest();

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void FirstRequestOfTheLargest(benchmark::State& state)
{
    for (auto _ : state) {
        Library library;
        if (!library.ok() || LargestPicture.first < 0) {
            state.SkipWithError("no picture library");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const unsigned char* bytes = library.bitmap2x(static_cast<unsigned char>(LargestPicture.first), nullptr);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
        benchmark::DoNotOptimize(bytes);
    }
}

void LaterRequestOfTheLargest(benchmark::State& state)
{
    Library library;
    if (!library.ok() || LargestPicture.first < 0) {
        state.SkipWithError("no picture library");
        return;
    }
    library.bitmap2x(static_cast<unsigned char>(LargestPicture.first), nullptr);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const unsigned char* bytes = library.bitmap2x(static_cast<unsigned char>(LargestPicture.first), nullptr);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
        benchmark::DoNotOptimize(bytes);
    }
}

void EveryPictureOnce(benchmark::State& state)
{
    for (auto _ : state) {
        Library library;
        if (!library.ok()) {
            state.SkipWithError("no picture library");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int number = 0; number < 256; ++number) {
            benchmark::DoNotOptimize(library.bitmap(static_cast<unsigned char>(number), nullptr));
            benchmark::DoNotOptimize(library.bitmap2x(static_cast<unsigned char>(number), nullptr));
        }
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
}

BENCHMARK(FirstRequestOfTheLargest)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LaterRequestOfTheLargest)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EveryPictureOnce)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the median of the first request for the bar.
class BarReporter : public benchmark::ConsoleReporter
{
public:
    double firstRequestMs = -1;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.benchmark_name().rfind("FirstRequestOfTheLargest", 0) == 0
                && (run.aggregate_name == "median" || (firstRequestMs < 0 && run.aggregate_name.empty())))
                firstRequestMs = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string aggregates = "--benchmark_display_aggregates_only=true";
    const bool repetitionsGiven = std::any_of(args.begin(), args.end(), [](const char* arg) {
        return std::string(arg).rfind("--benchmark_repetitions", 0) == 0;
    });
    if (!repetitionsGiven) {
        args.insert(args.begin() + 1, repetitions.data());
        args.insert(args.begin() + 2, aggregates.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (LargestPicture.first < 0) {
        std::fprintf(stderr, "no picture library in %s\n", ROTA_APP_DIR);
        return 2;
    }
    std::printf("largest picture: %d at twice the size, %u bytes\n", LargestPicture.first, LargestPicture.second);
    BarReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool pass = reporter.firstRequestMs >= 0 && reporter.firstRequestMs <= 4.0;
    std::printf("first request of the largest picture: %.3f ms, at most 4 ms (a quarter of a 60 Hz frame): %s\n",
                reporter.firstRequestMs, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
