// The first request of a picture from the picture library, which expands it from its packed
// form: the largest pictures (at twice the size; several share that size, and the one that
// takes longest counts) in a freshly loaded library, against one frame of a 60 Hz screen; then
// a request already served, and every picture of both sets at once. Each iteration loads the
// library anew and unloads it, so that each first request is one.
//
// Times are the thread's processor time (user and system: most of a first request is the
// kernel handing out the fresh pages), so that other work on a busy machine does not count.
//
//   build/bench/bench_picturelib [--benchmark_repetitions=N]
//
// Prints the largest pictures and the bar (the median first request at most a quarter of a
// frame, 4 ms) with PASS or FAIL; exits non-zero when it fails.

#include <benchmark/benchmark.h>

#include <QLibrary>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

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

// The numbers of the largest pictures at twice the size, and their bytes.
struct Largest {
    std::vector<unsigned char> numbers;
    unsigned int bytes = 0;
};

Largest FindLargest()
{
    Library library;
    Largest largest;
    for (int number = 0; library.ok() && number < 256; ++number) {
        unsigned int size = 0;
        if (!library.bitmap2x(static_cast<unsigned char>(number), &size) || size < largest.bytes)
            continue;
        if (size > largest.bytes)
            largest = {{}, size};
        largest.numbers.push_back(static_cast<unsigned char>(number));
    }
    return largest;
}

const Largest LargestPictures = FindLargest();

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FirstRequestOfTheLargest(benchmark::State& state)
{
    for (auto _ : state) {
        Library library;
        if (!library.ok() || LargestPictures.numbers.empty()) {
            state.SkipWithError("no picture library");
            return;
        }
        double slowest = 0;
        for (const unsigned char number : LargestPictures.numbers) {
            const double start = ThreadSeconds();
            benchmark::DoNotOptimize(library.bitmap2x(number, nullptr));
            slowest = std::max(slowest, ThreadSeconds() - start);
        }
        state.SetIterationTime(slowest);
    }
}

void LaterRequestOfTheLargest(benchmark::State& state)
{
    Library library;
    if (!library.ok() || LargestPictures.numbers.empty()) {
        state.SkipWithError("no picture library");
        return;
    }
    const unsigned char number = LargestPictures.numbers.front();
    library.bitmap2x(number, nullptr);
    for (auto _ : state) {
        const double start = ThreadSeconds();
        benchmark::DoNotOptimize(library.bitmap2x(number, nullptr));
        state.SetIterationTime(ThreadSeconds() - start);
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
        const double start = ThreadSeconds();
        for (int number = 0; number < 256; ++number) {
            benchmark::DoNotOptimize(library.bitmap(static_cast<unsigned char>(number), nullptr));
            benchmark::DoNotOptimize(library.bitmap2x(static_cast<unsigned char>(number), nullptr));
        }
        state.SetIterationTime(ThreadSeconds() - start);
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
    if (LargestPictures.numbers.empty()) {
        std::fprintf(stderr, "no picture library in %s\n", ROTA_APP_DIR);
        return 2;
    }
    std::printf("largest pictures: %zu of %u bytes at twice the size, numbers", LargestPictures.numbers.size(),
                LargestPictures.bytes);
    for (const unsigned char number : LargestPictures.numbers)
        std::printf(" %d", number);
    std::printf("\n");
    BarReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool pass = reporter.firstRequestMs >= 0 && reporter.firstRequestMs <= 4.0;
    std::printf("first request of the largest picture (processor time, median of the slowest): %.3f ms, "
                "at most 4 ms (a quarter of a 60 Hz frame): %s\n",
                reporter.firstRequestMs, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
