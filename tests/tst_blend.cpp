/*
 * Compares each blend kind the machine supports with a reference formula kept in the test. The
 * tests get their kinds from one helper and call Blend::Run directly, so the narrower kinds are
 * covered as well as the one the dispatcher picks. Between them they check the arithmetic for
 * every byte pair and weight, writes outside the output, blending in place, and reads beyond the
 * inputs. The last of these needs page protection and is skipped where the platform is not Unix.
 */
#include "TestSupport.h"
#include "UBlend.h"

#include <QTest>

#include <array>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Reference result: a is the weight of n in thirty-seconds and must lie in 0..32, and the division
// truncates. With o = 10, n = 20, a = 8 the sum is 240 + 160 = 400, and 400 / 32 gives 12, not 13.
// The largest sum is 255 * 32, so the quotient fits a byte.
unsigned char Expected(unsigned o, unsigned n, int a)
{
    return static_cast<unsigned char>((o * static_cast<unsigned>(32 - a) + n * static_cast<unsigned>(a)) / 32);
}

// Keeps the order of Blend::Kinds. bestKindIsTheWidestSupported takes the last element as the
// widest, so Kinds has to run from narrow to wide.
std::vector<Blend::Kind> SupportedKinds()
{
    std::vector<Blend::Kind> kinds;
    for (Blend::Kind kind : Blend::Kinds)
        if (Blend::Supported(kind))
            kinds.push_back(kind);
    return kinds;
}

} // namespace

class TestBlend : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot after each test function, and after each row of a data-driven one.
    void cleanup() { VerifyNoWindowsLeft(); }
    void bestKindIsTheWidestSupported();
    void everyBytePairAndWeight();
    void oddLengthsAndMisalignedStartsStayInBounds();
    void mixMayBeOneOfTheInputs();
    void runsAgainstAnInaccessiblePageAreNotReadPast();
};

// The dispatcher must not leave a wider kind unused that the machine can run.
void TestBlend::bestKindIsTheWidestSupported()
{
    // Checked first because back() on an empty list would be undefined.
    QVERIFY(Blend::Supported(Blend::Kind::Scalar));
    QCOMPARE(Blend::Best(), SupportedKinds().back());
    qInfo("best blend on this machine: %s", Blend::Name(Blend::Best()));
}

// All 65536 (old, new) pairs laid out as one run of bytes, so every vector lane and the tail
// see every pair, for every weight and for BlendBytes as well as each kind.
void TestBlend::everyBytePairAndWeight()
{
    std::vector<unsigned char> oldBytes(65536), newBytes(65536), mix(65536);
    for (std::size_t i = 0; i < oldBytes.size(); ++i) {
        // The high byte of i is the old value and the low byte the new one: i = 0x1234 pairs old
        // 0x12 with new 0x34.
        oldBytes[i] = static_cast<unsigned char>(i >> 8);
        newBytes[i] = static_cast<unsigned char>(i & 0xFF);
    }
    for (Blend::Kind kind : SupportedKinds()) {
        for (int weight = 0; weight <= 32; ++weight) {
            // Wipes the previous weight's output, so a byte the kernel skips does not pass on an
            // old result.
            std::fill(mix.begin(), mix.end(), 0x5A);
            Blend::Run(kind, oldBytes.data(), newBytes.data(), mix.data(), mix.size(), weight);
            for (std::size_t i = 0; i < mix.size(); ++i) {
                if (mix[i] != Expected(oldBytes[i], newBytes[i], weight))
                    QFAIL(qPrintable(QStringLiteral("%1: old %2 new %3 weight %4 gave %5, expected %6")
                                         .arg(QLatin1String(Blend::Name(kind)))
                                         .arg(oldBytes[i])
                                         .arg(newBytes[i])
                                         .arg(weight)
                                         .arg(mix[i])
                                         .arg(Expected(oldBytes[i], newBytes[i], weight))));
            }
        }
    }
    // BlendBytes takes no kind. The weights are both ends, their neighbours and one value between.
    // The buffer still holds the weight 32 result, which is the new bytes, so weight 0 has to
    // rewrite it.
    for (int weight : {0, 1, 8, 31, 32}) {
        BlendBytes(oldBytes.data(), newBytes.data(), mix.data(), mix.size(), weight);
        for (std::size_t i = 0; i < mix.size(); ++i)
            QCOMPARE(mix[i], Expected(oldBytes[i], newBytes[i], weight));
    }
}

// Lengths around the 16-, 32-, 64- and 128-byte steps of the vector loops, each pointer at its
// own misalignment, with guard bytes on both sides of the output that must survive.
void TestBlend::oddLengthsAndMisalignedStartsStayInBounds()
{
    // Must exceed the output offsets below. The largest is 61, which still leaves 3 guard bytes
    // behind the run.
    constexpr std::size_t Guard = 64;
    constexpr unsigned char Sentinel = 0xA5;
    const std::size_t lengths[] = {0,  1,  2,   3,   15,  16,  17,  31,  32,  33,  47,  63,  64,
                                   65, 95, 96, 127, 128, 129, 191, 192, 193, 255, 257, 963, 1001};
    // Each triple shifts the old input, the new input and the output, in that order.
    const std::array<std::size_t, 3> offsets[] = {{0, 0, 0},    {1, 2, 3},    {3, 0, 1},   {7, 13, 5},
                                                  {31, 17, 1},  {0, 5, 33},   {63, 62, 61}, {32, 32, 32}};

    for (Blend::Kind kind : SupportedKinds()) {
        for (std::size_t length : lengths) {
            for (const auto& offset : offsets) {
                for (int weight : {0, 1, 7, 16, 31, 32}) {
                    std::vector<unsigned char> oldBytes(length + 2 * Guard), newBytes(length + 2 * Guard);
                    for (std::size_t i = 0; i < oldBytes.size(); ++i) {
                        // Odd factors make the pattern repeat only after 256 bytes, so a kernel
                        // reading from a shifted position gives visibly different results. The
                        // cast keeps the low eight bits, also where 255 - i * 53 wraps.
                        oldBytes[i] = static_cast<unsigned char>(i * 37 + 11);
                        newBytes[i] = static_cast<unsigned char>(255 - i * 53);
                    }
                    std::vector<unsigned char> mix(length + 2 * Guard, Sentinel);
                    const unsigned char* o = oldBytes.data() + offset[0];
                    const unsigned char* n = newBytes.data() + offset[1];
                    unsigned char* m = mix.data() + Guard + offset[2];
                    Blend::Run(kind, o, n, m, length, weight);

                    // First byte that is wrong inside the run or touched outside it.
                    const std::ptrdiff_t begin = m - mix.data();
                    bool allRight = true;
                    std::ptrdiff_t bad = 0;
                    for (std::size_t i = 0; i < mix.size() && allRight; ++i) {
                        // Position relative to the run, negative in front of it. With offset 3 and
                        // length 16 the run begins at 67, so i = 66 gives -1 and must still be the
                        // sentinel, while 67 to 82 must be blended.
                        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) - begin;
                        const bool inside = at >= 0 && at < static_cast<std::ptrdiff_t>(length);
                        const unsigned char want =
                            inside ? Expected(o[at], n[at], weight) : Sentinel;
                        if (mix[i] != want) {
                            allRight = false;
                            bad = at;
                        }
                    }
                    // One check per combination instead of one per byte. The byte reported counts
                    // from the start of the run, so a negative number means a write in front of
                    // it.
                    QVERIFY2(allRight, qPrintable(QStringLiteral("%1 length %2 offsets %3/%4/%5 weight %6: byte %7")
                                                     .arg(QLatin1String(Blend::Name(kind)))
                                                     .arg(length)
                                                     .arg(offset[0])
                                                     .arg(offset[1])
                                                     .arg(offset[2])
                                                     .arg(weight)
                                                     .arg(bad)));
                }
            }
        }
    }
}

// Covers an output that starts exactly where one input starts. Partly overlapping runs are not
// tried.
void TestBlend::mixMayBeOneOfTheInputs()
{
    const std::size_t length = 1000;
    std::vector<unsigned char> oldBytes(length), newBytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        oldBytes[i] = static_cast<unsigned char>(i * 7);
        newBytes[i] = static_cast<unsigned char>(i * 29 + 3);
    }
    for (Blend::Kind kind : SupportedKinds()) {
        for (int weight : {0, 9, 32}) {
            // Fresh copies for each weight, because the run overwrites one of its inputs. The
            // originals stay intact for the second call and for the expected values.
            std::vector<unsigned char> intoOld = oldBytes, intoNew = newBytes;
            Blend::Run(kind, intoOld.data(), newBytes.data(), intoOld.data(), length, weight);
            Blend::Run(kind, oldBytes.data(), intoNew.data(), intoNew.data(), length, weight);
            for (std::size_t i = 0; i < length; ++i) {
                QCOMPARE(intoOld[i], Expected(oldBytes[i], newBytes[i], weight));
                QCOMPARE(intoNew[i], Expected(oldBytes[i], newBytes[i], weight));
            }
        }
    }
}

// A kernel that reads whole vectors beyond either end of its run faults when the run touches
// memory it may not read, as a picture at the end of its allocation may.
void TestBlend::runsAgainstAnInaccessiblePageAreNotReadPast()
{
#ifdef Q_OS_UNIX
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // No access, two readable pages, no access.
    void* mapping = mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(mapping != MAP_FAILED);
    // Set up only after the mapping is known to be valid. It also unmaps when a failed check below
    // returns early.
    const auto unmap = qScopeGuard([&] { munmap(mapping, 4 * page); });
    auto* base = static_cast<unsigned char*>(mapping);
    QCOMPARE(mprotect(base, page, PROT_NONE), 0);
    QCOMPARE(mprotect(base + 3 * page, page, PROT_NONE), 0);
    const unsigned char* const first = base + page;
    const unsigned char* const end = base + 3 * page;
    for (std::size_t i = 0; i < 2 * page; ++i)
        base[page + i] = static_cast<unsigned char>(i * 7 + 1);

    // An ordinary buffer: only the inputs lie against the barred pages, so this test is about
    // reads.
    std::vector<unsigned char> mix(2 * page);
    for (Blend::Kind kind : SupportedKinds()) {
        for (std::size_t length : {1, 15, 31, 63, 65, 127, 129, 200, 1001}) {
            // The first start puts the run right behind the lower barred page and catches reads in
            // front of it. The second ends the run at the upper barred page and catches reads past
            // its end.
            for (const unsigned char* start : {first, end - length}) {
                // Blending a run with itself must return it at any weight: for a byte of 100, (100
                // * 19 + 100 * 13) / 32 = 100. The input can therefore serve as the expected
                // output.
                Blend::Run(kind, start, start, mix.data(), length, 13);
                QVERIFY2(std::equal(start, start + length, mix.begin()),
                         qPrintable(QStringLiteral("%1 length %2").arg(QLatin1String(Blend::Name(kind))).arg(length)));
            }
        }
    }
#else
    QSKIP("needs memory protection by page");
#endif
}

ROTA_TEST_MAIN(TestBlend)
#include "tst_blend.moc"
