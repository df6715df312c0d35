#include "UBlend.h"

#include <QtTest>

#include <array>
#include <vector>

namespace {

constexpr std::array<Blend::Kind, 4> AllKinds = {Blend::Kind::Scalar, Blend::Kind::Sse2, Blend::Kind::Ssse3,
                                                 Blend::Kind::Avx2};

unsigned char Expected(unsigned o, unsigned n, int a)
{
    return static_cast<unsigned char>((o * static_cast<unsigned>(32 - a) + n * static_cast<unsigned>(a)) / 32);
}

std::vector<Blend::Kind> SupportedKinds()
{
    std::vector<Blend::Kind> kinds;
    for (Blend::Kind kind : AllKinds)
        if (Blend::Supported(kind))
            kinds.push_back(kind);
    return kinds;
}

} // namespace

class TestBlend : public QObject
{
    Q_OBJECT

private slots:
    void bestKindIsSupported();
    void everyBytePairAndWeight();
    void oddLengthsAndMisalignedStartsStayInBounds();
    void mixMayBeOneOfTheInputs();
};

void TestBlend::bestKindIsSupported()
{
    QVERIFY(Blend::Supported(Blend::Kind::Scalar));
    QVERIFY(Blend::Supported(Blend::Best()));
    qInfo("best blend on this machine: %s", Blend::Name(Blend::Best()));
}

// All 65536 (old, new) pairs laid out as one run of bytes, so every vector lane and the tail
// see every pair, for every weight and for BlendBytes as well as each kind.
void TestBlend::everyBytePairAndWeight()
{
    std::vector<unsigned char> oldBytes(65536), newBytes(65536), mix(65536);
    for (std::size_t i = 0; i < oldBytes.size(); ++i) {
        oldBytes[i] = static_cast<unsigned char>(i >> 8);
        newBytes[i] = static_cast<unsigned char>(i & 0xFF);
    }
    for (Blend::Kind kind : SupportedKinds()) {
        for (int weight = 0; weight <= 32; ++weight) {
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
    for (int weight : {0, 1, 8, 31, 32}) {
        BlendBytes(oldBytes.data(), newBytes.data(), mix.data(), mix.size(), weight);
        for (std::size_t i = 0; i < mix.size(); ++i)
            QCOMPARE(mix[i], Expected(oldBytes[i], newBytes[i], weight));
    }
}

// Lengths around the 16-, 32- and 64-byte steps of the vector loops, each pointer at its own
// misalignment, with guard bytes on both sides of the output that must survive.
void TestBlend::oddLengthsAndMisalignedStartsStayInBounds()
{
    constexpr std::size_t Guard = 64;
    constexpr unsigned char Sentinel = 0xA5;
    const std::size_t lengths[] = {0, 1, 2, 3, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 95, 96, 127, 129, 963, 1001};
    const std::array<std::size_t, 3> offsets[] = {{0, 0, 0}, {1, 2, 3}, {3, 0, 1}, {7, 13, 5}, {31, 17, 1}, {0, 5, 33}};

    for (Blend::Kind kind : SupportedKinds()) {
        for (std::size_t length : lengths) {
            for (const auto& offset : offsets) {
                for (int weight : {0, 1, 7, 16, 31, 32}) {
                    std::vector<unsigned char> oldBytes(length + 2 * Guard), newBytes(length + 2 * Guard);
                    for (std::size_t i = 0; i < oldBytes.size(); ++i) {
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
                        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) - begin;
                        const bool inside = at >= 0 && at < static_cast<std::ptrdiff_t>(length);
                        const unsigned char want =
                            inside ? Expected(o[at], n[at], weight) : Sentinel;
                        if (mix[i] != want) {
                            allRight = false;
                            bad = at;
                        }
                    }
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

QTEST_MAIN(TestBlend)
#include "tst_blend.moc"
