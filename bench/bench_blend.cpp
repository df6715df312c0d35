// Throughput of the cross-fade blend against the memory traffic it cannot avoid, and of a
// whole fade against drawing the same pictures with QPainter opacity.
//
// Every bar is a ratio of medians (processor time) taken in the same run, so a busy machine
// slows both sides.
// Repetitions are interleaved at random for the same reason. Defaults (overridable on the
// command line): --benchmark_repetitions=25 --benchmark_min_time=0.1
// --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true.

#include "UBlend.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define ROTA_BENCH_X86 1
#endif

namespace {

// The work bitmaps of the picture panel: 321 x 377 RGB888, rows padded to 4 bytes.
constexpr std::size_t PictureBytes = ((321 * 3 + 3) & ~std::size_t{3}) * 377;
constexpr std::size_t QuarterBytes = PictureBytes / 4;
constexpr int FadeSteps = 511;

struct Buffers {
    explicit Buffers(std::size_t n)
        : size(n), oldBytes(Allocate(n)), newBytes(Allocate(n)), mix(Allocate(n))
    {
        for (std::size_t i = 0; i < n; ++i) {
            oldBytes.get()[i] = static_cast<unsigned char>(i * 7 + 3);
            newBytes.get()[i] = static_cast<unsigned char>(255 - i * 13);
            mix.get()[i] = 0;
        }
    }
    struct Free {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    using Block = std::unique_ptr<unsigned char, Free>;
    static Block Allocate(std::size_t n)
    {
        // Like the image allocator: a 64-byte aligned start.
        return Block(static_cast<unsigned char*>(std::aligned_alloc(64, (n + 63) / 64 * 64)));
    }
    std::size_t size;
    Block oldBytes, newBytes, mix;
};

Buffers& BuffersOf(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<Buffers>> all;
    auto& slot = all[n];
    if (!slot)
        slot = std::make_unique<Buffers>(n);
    return *slot;
}

// The reference: read both inputs and write one output, nothing else; the widest loads the
// processor has, so the ratio shows what the blend's arithmetic costs on top.
#if defined(ROTA_BENCH_X86)
__attribute__((target("avx2"))) void StreamAvx2(const unsigned char* a, const unsigned char* b, unsigned char* out, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i + 32));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 32));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(a0, b0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 32), _mm256_or_si256(a1, b1));
    }
    _mm256_zeroupper();
    for (; i < n; ++i)
        out[i] = static_cast<unsigned char>(a[i] | b[i]);
}
#endif

void StreamScalar(const unsigned char* a, const unsigned char* b, unsigned char* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<unsigned char>(a[i] | b[i]);
}

void Stream(const unsigned char* a, const unsigned char* b, unsigned char* out, std::size_t n)
{
#if defined(ROTA_BENCH_X86)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return StreamAvx2(a, b, out, n);
#endif
    StreamScalar(a, b, out, n);
}

void BmStream(benchmark::State& state, std::size_t n)
{
    Buffers& buffers = BuffersOf(n);
    for (auto _ : state) {
        Stream(buffers.oldBytes.get(), buffers.newBytes.get(), buffers.mix.get(), n);
        benchmark::DoNotOptimize(buffers.mix.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

void BmBlend(benchmark::State& state, Blend::Kind kind, std::size_t n)
{
    Buffers& buffers = BuffersOf(n);
    int weight = 1;
    for (auto _ : state) {
        Blend::Run(kind, buffers.oldBytes.get(), buffers.newBytes.get(), buffers.mix.get(), n, weight);
        benchmark::DoNotOptimize(buffers.mix.get());
        benchmark::ClobberMemory();
        weight = weight % 31 + 1; // never 0 or 32, which are copies
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

// The blending of a 511-step cross-fade, pass after pass: FadeSteps + 1 passes with weights
// (i * 32) / FadeSteps, the first ones (weight 0) skipped.
void BmFadeBlend(benchmark::State& state)
{
    Buffers& buffers = BuffersOf(PictureBytes);
    for (auto _ : state) {
        for (int i = 0; i <= FadeSteps; ++i) {
            const int weight = i * 32 / FadeSteps;
            if (weight != 0)
                BlendBytes(buffers.oldBytes.get(), buffers.newBytes.get(), buffers.mix.get(), PictureBytes, weight);
            benchmark::DoNotOptimize(buffers.mix.get());
            benchmark::ClobberMemory();
        }
    }
}

// The same transition drawn the obvious Qt way: old picture, then the new one with opacity.
void BmFadeQPainter(benchmark::State& state)
{
    QImage oldImage(321, 377, QImage::Format_RGB32), newImage(321, 377, QImage::Format_RGB32);
    oldImage.fill(QColor(200, 120, 40));
    newImage.fill(QColor(30, 90, 210));
    QImage target(321, 377, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        for (int i = 0; i <= FadeSteps; ++i) {
            const int weight = i * 32 / FadeSteps;
            p.setOpacity(1.0);
            p.drawImage(0, 0, oldImage);
            if (weight != 0) {
                p.setOpacity(weight / 32.0);
                p.drawImage(0, 0, newImage);
            }
            benchmark::DoNotOptimize(target.constBits());
            benchmark::ClobberMemory();
        }
    }
}

// Keeps the median of every benchmark while the console shows the usual table.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            // Processor time: on a shared machine the time spent descheduled says nothing about the loops.
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = seconds;
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                medians.emplace(name, seconds);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // seconds per iteration
};

struct Bars {
    const std::map<std::string, double>& medians;
    bool allPassed = true;

    bool Has(const std::string& name) const { return medians.count(name) != 0; }

    // Throughput of the blend as a share of the stream's over the same bytes.
    void Ratio(const char* kind, const char* size, double bar)
    {
        const std::string blend = std::string("blend/") + kind + "/" + size, stream = std::string("stream/") + size;
        if (!Has(blend) || !Has(stream)) {
            std::printf("%-5s / stream @%-9s: not measured on this machine\n", kind, size);
            return;
        }
        const double ratio = medians.at(stream) / medians.at(blend);
        Report(std::string(kind) + " / stream @" + size, ratio, bar, ratio >= bar, "");
    }

    void Report(const std::string& what, double value, double bar, bool pass, const char* unit)
    {
        allPassed = allPassed && pass;
        std::printf("%-28s: %.2f%s (bar %.2f%s) %s\n", what.c_str(), value, unit, bar, unit, pass ? "PASS" : "FAIL");
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<char*> args(argv, argv + argc);
    std::string defaults[] = {"--benchmark_repetitions=25", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true", "--benchmark_display_aggregates_only=true"};
    for (std::string& option : defaults) {
        const std::string key = option.substr(0, option.find('='));
        const bool given = std::any_of(args.begin() + 1, args.end(), [&](const char* a) { return std::strncmp(a, key.c_str(), key.size()) == 0; });
        if (!given)
            args.insert(args.begin() + 1, option.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    const struct {
        const char* name;
        std::size_t bytes;
    } sizes[] = {{"321x377", PictureBytes}, {"quarter", QuarterBytes}};
    for (const auto& size : sizes) {
        const std::size_t bytes = size.bytes;
        benchmark::RegisterBenchmark((std::string("stream/") + size.name).c_str(), [bytes](benchmark::State& s) { BmStream(s, bytes); });
        for (Blend::Kind kind : {Blend::Kind::Avx2, Blend::Kind::Ssse3, Blend::Kind::Sse2, Blend::Kind::Scalar}) {
            if (!Blend::Supported(kind))
                continue;
            benchmark::RegisterBenchmark((std::string("blend/") + Blend::Name(kind) + "/" + size.name).c_str(),
                                         [kind, bytes](benchmark::State& s) { BmBlend(s, kind, bytes); });
        }
    }
    benchmark::RegisterBenchmark("fade511/blend", BmFadeBlend)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fade511/qpainter", BmFadeQPainter)->Unit(benchmark::kMillisecond);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nBars (medians of processor time in this run; best blend here: %s)\n", Blend::Name(Blend::Best()));
    Bars bars{reporter.medians};
    bars.Ratio("avx2", "321x377", 0.85);
    bars.Ratio("avx2", "quarter", 0.90);
    bars.Ratio("ssse3", "321x377", 0.55);
    bars.Ratio("sse2", "321x377", 0.30);
    if (bars.Has("fade511/blend") && bars.Has("fade511/qpainter")) {
        const double fade = reporter.medians.at("fade511/blend") * 1e3, painter = reporter.medians.at("fade511/qpainter") * 1e3;
        bars.Report("fade511 blending", fade, 6.0, fade <= 6.0, " ms");
        bars.Report("qpainter / blend fade511", painter / fade, 2.5, painter / fade >= 2.5, "x");
    }
    return bars.allPassed ? 0 : 1;
}
