// Decoding the window background (a 24-bit bitmap of 775 x 540, as shipped) against a plain copy
// of the same bytes into a buffer of their size: the decoder must cost at most twice the copy.
// Both sides allocate what they fill, as the program does. Bars are ratios of medians of
// processor time taken in the same run, repetitions interleaved at random, so a busy machine
// slows both sides alike. Prints the bar with PASS or FAIL and exits non-zero when it fails.
// Beside it, without a bar: the background at twice its size inflated from its PNG file, against
// decoding the same picture as a bitmap, which is what the folder held before.
#include "UBitmap.h"
#include "UPng.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

QByteArray Bytes;

void BmDecode(benchmark::State& state)
{
    for (auto _ : state) {
        QImage picture = Bitmap::Decode(Bytes);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes.size());
}

void BmCopy(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray copy(Bytes.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
        benchmark::DoNotOptimize(copy.constData());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes.size());
}

QByteArray Png2x;
QByteArray Bmp2x;

void BmPng2x(benchmark::State& state)
{
    for (auto _ : state) {
        QImage picture = Png::Decode(Png2x);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void BmBmp2x(benchmark::State& state)
{
    for (auto _ : state) {
        QImage picture = Bitmap::Decode(Bmp2x);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// The rows alone turned around, by the vector kernel and byte by byte as the decoder did before it
// had one: shows what the kernel saves (no bar).
void BmRows(benchmark::State& state, void (*swap)(const unsigned char*, unsigned char*, std::size_t))
{
    const QImage reference = Bitmap::Decode(Bytes);
    QImage target(reference.size(), QImage::Format_RGB888);
    for (auto _ : state) {
        for (int y = 0; y < reference.height(); ++y)
            swap(reference.constScanLine(y), target.scanLine(y), std::size_t(reference.width()));
        benchmark::DoNotOptimize(target.bits());
    }
}

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // seconds per iteration
};

} // namespace

int main(int argc, char** argv)
{
    const QString path = argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1])
                                                       : QStringLiteral(ROTA_APP_DIR "/gfx/Hintergrund.bmp");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_decode: cannot read %s\n", qPrintable(path));
        return 1;
    }
    Bytes = file.readAll();
    const QImage decoded = Bitmap::Decode(Bytes);
    if (decoded.isNull()) {
        std::fprintf(stderr, "bench_decode: %s is no bitmap the program reads\n", qPrintable(path));
        return 1;
    }

    // The same background at twice its size, as shipped and as a bitmap file of its pixels.
    QFile png(path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png"));
    if (png.open(QIODevice::ReadOnly)) {
        Png2x = png.readAll();
        QBuffer buffer(&Bmp2x);
        buffer.open(QIODevice::WriteOnly);
        Png::Decode(Png2x).save(&buffer, "BMP");
    }

    std::vector<char*> args(argv, argv + argc);
    if (args.size() > 1 && args[1][0] != '-')
        args.erase(args.begin() + 1);
    std::string defaults[] = {"--benchmark_repetitions=25", "--benchmark_min_time=0.05",
                              "--benchmark_enable_random_interleaving=true", "--benchmark_display_aggregates_only=true"};
    for (std::string& option : defaults) {
        const std::string key = option.substr(0, option.find('='));
        if (std::none_of(args.begin() + 1, args.end(), [&](const char* a) { return std::strncmp(a, key.c_str(), key.size()) == 0; }))
            args.insert(args.begin() + 1, option.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RegisterBenchmark("decode", BmDecode)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("copy", BmCopy)->Unit(benchmark::kMicrosecond);
    if (!Png2x.isEmpty() && !Bmp2x.isEmpty()) {
        benchmark::RegisterBenchmark("twice/png", BmPng2x)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("twice/bitmap", BmBmp2x)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("rows/vector", BmRows, Bitmap::SwapRedBlue)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("rows/scalar", BmRows, Bitmap::SwapRedBlueScalar)->Unit(benchmark::kMicrosecond);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& m = reporter.medians;
    if (!m.count("decode") || !m.count("copy")) {
        std::printf("Background decode: not measured FAIL\n");
        return 1;
    }
    const double ratio = m.at("decode") / m.at("copy");
    const bool pass = ratio <= 2.0;
    std::printf("\nBackground %d x %d (%lld bytes), medians of processor time in this run:\n", decoded.width(),
                decoded.height(), static_cast<long long>(Bytes.size()));
    if (m.count("rows/vector") && m.count("rows/scalar"))
        std::printf("rows turned around: vector kernel %.1f us, byte by byte %.1f us\n", m.at("rows/vector") * 1e6,
                    m.at("rows/scalar") * 1e6);
    if (m.count("twice/png") && m.count("twice/bitmap"))
        std::printf("at twice the size: PNG (%lld bytes) inflated %.1f us, the same as a bitmap (%lld bytes) %.1f us\n",
                    static_cast<long long>(Png2x.size()), m.at("twice/png") * 1e6, static_cast<long long>(Bmp2x.size()),
                    m.at("twice/bitmap") * 1e6);
    std::printf("background decode: %.1f us, %.2f x a copy of its bytes (%.1f us) (bar: at most 2.00 x) %s\n",
                m.at("decode") * 1e6, ratio, m.at("copy") * 1e6, pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}
