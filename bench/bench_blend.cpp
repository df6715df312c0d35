// Throughput of the cross-fade blend against the memory traffic it cannot avoid, and of a
// whole fade against as many streaming passes and against drawing the same pictures with
// QPainter opacity. Prints the processor, the kernel the dispatcher picked, and every bar with
// PASS or FAIL; exits non-zero when a bar fails.
//
// Every bar is a ratio of medians (processor time) taken in the same run, so a busy machine
// slows both sides and the bars mean the same on every machine.
// Repetitions are interleaved at random for the same reason. Defaults (overridable on the
// command line): --benchmark_repetitions=25 --benchmark_min_time=0.1
// --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true.

#include "UBlend.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSysInfo>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <cpuid.h>
#include <immintrin.h>
#define ROTA_BENCH_X86 1
#endif

namespace {

// The work bitmaps of the picture panel: 321 x 377 RGB888, rows padded to 4 bytes.
constexpr std::size_t RowBytes = (321 * 3 + 3) & ~std::size_t{3};
constexpr std::size_t PictureBytes = RowBytes * 377;
constexpr std::size_t QuarterBytes = PictureBytes / 4;
constexpr int FadeSteps = 511;

// Images like the program's work bitmaps, so the bytes lie as the image allocator puts them
// (behind its header, not at the start of a cache line).
struct Buffers {
    explicit Buffers(std::size_t n)
        : oldImage(Image(n)), newImage(Image(n)), mixImage(Image(n)),
          oldBytes(oldImage.bits()), newBytes(newImage.bits()), mix(mixImage.bits())
    {
        for (std::size_t i = 0; i < n; ++i) {
            oldBytes[i] = static_cast<unsigned char>(i * 7 + 3);
            newBytes[i] = static_cast<unsigned char>(255 - i * 13);
            mix[i] = 0;
        }
    }
    static QImage Image(std::size_t n)
    {
        return QImage(321, static_cast<int>((n + RowBytes - 1) / RowBytes), QImage::Format_RGB888);
    }
    QImage oldImage, newImage, mixImage;
    unsigned char *oldBytes, *newBytes, *mix;
};

Buffers& BuffersOf(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<Buffers>> all;
    auto& slot = all[n];
    if (!slot)
        slot = std::make_unique<Buffers>(n);
    return *slot;
}

// The reference: read both inputs and write one output, nothing else, in the widest vectors
// the processor has, so the ratio shows what the blend's arithmetic costs on top of the memory
// traffic.
#if defined(ROTA_BENCH_X86)
__attribute__((target("avx512f"))) void StreamAvx512(const unsigned char* a, const unsigned char* b, unsigned char* out,
                                                     std::size_t n)
{
    std::size_t i = 0;
    for (; i + 128 <= n; i += 128) {
        const __m512i a0 = _mm512_loadu_si512(a + i);
        const __m512i b0 = _mm512_loadu_si512(b + i);
        const __m512i a1 = _mm512_loadu_si512(a + i + 64);
        const __m512i b1 = _mm512_loadu_si512(b + i + 64);
        _mm512_storeu_si512(out + i, _mm512_or_si512(a0, b0));
        _mm512_storeu_si512(out + i + 64, _mm512_or_si512(a1, b1));
    }
    _mm256_zeroupper();
    for (; i < n; ++i)
        out[i] = static_cast<unsigned char>(a[i] | b[i]);
}

__attribute__((target("avx2"))) void StreamAvx2(const unsigned char* a, const unsigned char* b, unsigned char* out,
                                                std::size_t n)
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

__attribute__((target("sse2"))) void StreamSse2(const unsigned char* a, const unsigned char* b, unsigned char* out,
                                               std::size_t n)
{
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(a0, b0));
    }
    for (; i < n; ++i)
        out[i] = static_cast<unsigned char>(a[i] | b[i]);
}
#endif

void StreamScalar(const unsigned char* a, const unsigned char* b, unsigned char* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<unsigned char>(a[i] | b[i]);
}

using StreamFunction = void (*)(const unsigned char*, const unsigned char*, unsigned char*, std::size_t);

struct StreamKind {
    const char* name;
    StreamFunction function;
};

StreamKind WidestStream()
{
#if defined(ROTA_BENCH_X86)
    if (__builtin_cpu_supports("avx512f"))
        return {"avx512", StreamAvx512};
    if (__builtin_cpu_supports("avx2"))
        return {"avx2", StreamAvx2};
    if (__builtin_cpu_supports("sse2"))
        return {"sse2", StreamSse2};
#endif
    return {"scalar", StreamScalar};
}

void Stream(const unsigned char* a, const unsigned char* b, unsigned char* out, std::size_t n)
{
    static const StreamFunction widest = WidestStream().function;
    widest(a, b, out, n);
}

void BmStream(benchmark::State& state, std::size_t n)
{
    Buffers& buffers = BuffersOf(n);
    for (auto _ : state) {
        Stream(buffers.oldBytes, buffers.newBytes, buffers.mix, n);
        benchmark::DoNotOptimize(buffers.mix);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

void BmBlend(benchmark::State& state, Blend::Kind kind, std::size_t n)
{
    Buffers& buffers = BuffersOf(n);
    int weight = 1;
    for (auto _ : state) {
        Blend::Run(kind, buffers.oldBytes, buffers.newBytes, buffers.mix, n, weight);
        benchmark::DoNotOptimize(buffers.mix);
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
                BlendBytes(buffers.oldBytes, buffers.newBytes, buffers.mix, PictureBytes, weight);
            benchmark::DoNotOptimize(buffers.mix);
            benchmark::ClobberMemory();
        }
    }
}

// The yardstick of the fade: as many passes of the streaming loop over the same bytes.
void BmFadeStream(benchmark::State& state)
{
    Buffers& buffers = BuffersOf(PictureBytes);
    for (auto _ : state) {
        for (int i = 0; i < FadeSteps; ++i) {
            Stream(buffers.oldBytes, buffers.newBytes, buffers.mix, PictureBytes);
            benchmark::DoNotOptimize(buffers.mix);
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

    // Throughput of a blend kind as a share of the stream's over the same bytes; a bar of 0
    // only shows the figure.
    void Ratio(const std::string& label, Blend::Kind kind, const char* size, double bar)
    {
        const std::string blend = std::string("blend/") + Blend::Name(kind) + "/" + size,
                          stream = std::string("stream/") + size;
        const std::string what = label + " / stream @" + size;
        if (!Has(blend) || !Has(stream)) {
            std::printf("%-32s: not measured\n", what.c_str());
            return;
        }
        const double ratio = medians.at(stream) / medians.at(blend);
        if (bar == 0)
            std::printf("%-32s: %.2f (no bar)\n", what.c_str(), ratio);
        else
            Report(what, ratio, "", ratio >= bar, "at least", bar);
    }

    void Report(const std::string& what, double value, const char* unit, bool pass, const char* relation, double bar)
    {
        allPassed = allPassed && pass;
        std::printf("%-32s: %.2f%s (bar: %s %.2f%s) %s\n", what.c_str(), value, unit, relation, bar, unit,
                    pass ? "PASS" : "FAIL");
    }
};

// The processor's name, as the figures are only comparable on the same kind of machine: what the
// system calls it (as lscpu shows it), else the processor's own brand string.
std::string ProcessorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (QByteArray line = cpuinfo.readLine(); !line.isEmpty(); line = cpuinfo.readLine())
            if (line.startsWith("model name"))
                return line.mid(line.indexOf(':') + 1).trimmed().toStdString();
    }
#if defined(ROTA_BENCH_X86)
    unsigned int brand[12] = {};
    if (__get_cpuid_max(0x80000000, nullptr) >= 0x80000004) {
        for (unsigned int leaf = 0; leaf < 3; ++leaf)
            __get_cpuid(0x80000002 + leaf, &brand[leaf * 4], &brand[leaf * 4 + 1], &brand[leaf * 4 + 2], &brand[leaf * 4 + 3]);
        std::string name(reinterpret_cast<const char*>(brand), sizeof brand);
        name = name.substr(0, name.find('\0'));
        const auto first = name.find_first_not_of(' ');
        if (first != std::string::npos)
            return name.substr(first, name.find_last_not_of(' ') - first + 1);
    }
#endif
    return QSysInfo::currentCpuArchitecture().toStdString();
}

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
        for (Blend::Kind kind : Blend::Kinds) {
            if (!Blend::Supported(kind))
                continue;
            benchmark::RegisterBenchmark((std::string("blend/") + Blend::Name(kind) + "/" + size.name).c_str(),
                                         [kind, bytes](benchmark::State& s) { BmBlend(s, kind, bytes); });
        }
    }
    benchmark::RegisterBenchmark("fade511/blend", BmFadeBlend)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fade511/stream", BmFadeStream)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fade511/qpainter", BmFadeQPainter)->Unit(benchmark::kMillisecond);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const Blend::Kind best = Blend::Best();
    std::printf("\nProcessor: %s; the dispatcher picked: %s; streaming loop: %s\n", ProcessorName().c_str(),
                Blend::Name(best), WidestStream().name);
    std::printf("Bars (medians of processor time in this run):\n");
    Bars bars{reporter.medians};
    const std::string bestLabel = std::string("best (") + Blend::Name(best) + ")";
    bars.Ratio(bestLabel, best, "321x377", 0.90);
    bars.Ratio(bestLabel, best, "quarter", 0.95);
    bars.Ratio("ssse3", Blend::Kind::Ssse3, "321x377", 0.55);
    bars.Ratio("sse2", Blend::Kind::Sse2, "321x377", 0.30);
    for (Blend::Kind kind : Blend::Kinds)
        if (kind != best && kind != Blend::Kind::Ssse3 && kind != Blend::Kind::Sse2 && Blend::Supported(kind))
            bars.Ratio(Blend::Name(kind), kind, "321x377", 0);
    if (bars.Has("fade511/blend") && bars.Has("fade511/stream") && bars.Has("fade511/qpainter")) {
        const double fade = reporter.medians.at("fade511/blend"), stream = reporter.medians.at("fade511/stream"),
                     painter = reporter.medians.at("fade511/qpainter");
        std::printf("fade511: blending %.2f ms, 511 streaming passes %.2f ms, QPainter opacity %.2f ms\n", fade * 1e3,
                    stream * 1e3, painter * 1e3);
        bars.Report("fade511 blending / 511 streams", fade / stream, "x", fade / stream <= 1.15, "at most", 1.15);
        bars.Report("QPainter opacity / blend fade511", painter / fade, "x", painter / fade >= 2.5, "at least", 2.5);
    }
    return bars.allPassed ? 0 : 1;
}
