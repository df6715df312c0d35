// The packing of the picture library: the LZ4 blocks the generator writes and the library
// expands on first request, and the library's first requests from several threads at once.
#include "../picturelib/Lz4Block.h"
#include "TestSupport.h"

#include <QLibrary>
#include <QTest>

#include <array>
#include <cstring>
#include <random>
#include <thread>

namespace {

using Bytes = std::vector<unsigned char>;
using BitmapFunction = const unsigned char* (*)(unsigned char, unsigned int*);

Bytes Text(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

// Expands into a buffer with guard bytes behind it, and fails the test on any write there.
bool ExpandGuarded(const Bytes& block, std::size_t size, Bytes* out = nullptr)
{
    constexpr std::size_t Guard = 64;
    Bytes buffer(size + Guard, 0xA5);
    const bool ok = lz4::Expand(block.data(), block.size(), buffer.data(), size);
    for (std::size_t i = size; i < buffer.size(); ++i)
        if (buffer[i] != 0xA5)
            qFatal("the expander wrote %zu bytes past the end", i - size + 1);
    buffer.resize(size);
    if (out)
        *out = std::move(buffer);
    return ok;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestPicturePack : public QObject
{
    Q_OBJECT

private slots:
    void expandsTheStandardFormat_data();
    void expandsTheStandardFormat();
    void roundTrip_data();
    void roundTrip();
    void rejectsBrokenBlocks_data();
    void rejectsBrokenBlocks();
    void everyCutIsRejected();
    void firstRequestsFromSeveralThreads();
};

// Blocks written by hand from the format's description, so that the packing stays LZ4's own.
void TestPicturePack::expandsTheStandardFormat_data()
{
    QTest::addColumn<Bytes>("block");
    QTest::addColumn<Bytes>("expected");
    QTest::newRow("literals only") << Bytes{0x50, 'h', 'e', 'l', 'l', 'o'} << Text("hello");
    QTest::newRow("nothing") << Bytes{0x00} << Bytes{};
    // "abc", then 9 bytes from 3 back, overlapping what they write: a run of one pixel's colour.
    QTest::newRow("overlapping match") << Bytes{0x35, 'a', 'b', 'c', 3, 0, 0x50, 'x', 'y', 'z', 'z', 'y'}
                                       << Text("abcabcabcabcxyzzy");
    // Literal count 15 + 0 and match length 4 + 15 + 255 + 1, through continuation bytes.
    Bytes longRun = Bytes(15, 'q');
    longRun.insert(longRun.end(), 275, 'q');
    longRun.insert(longRun.end(), {'e', 'n', 'd', '!', '!'});
    Bytes block{0xFF, 0};
    block.insert(block.end(), 15, 'q');
    block.insert(block.end(), {1, 0, 255, 1, 0x50, 'e', 'n', 'd', '!', '!'});
    QTest::newRow("continued lengths") << block << longRun;
}

void TestPicturePack::expandsTheStandardFormat()
{
    QFETCH(Bytes, block);
    QFETCH(Bytes, expected);
    Bytes out;
    QVERIFY(ExpandGuarded(block, expected.size(), &out));
    QVERIFY(out == expected);
}

void TestPicturePack::roundTrip_data()
{
    QTest::addColumn<Bytes>("input");
    std::mt19937 random(26);
    const auto noise = [&](std::size_t size) {
        Bytes bytes(size);
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(random());
        return bytes;
    };
    QTest::newRow("empty") << Bytes{};
    QTest::newRow("one byte") << Bytes{7};
    QTest::newRow("too short for a match") << Bytes(12, 'a');
    QTest::newRow("shortest with a match") << Bytes(13, 'a');
    QTest::newRow("noise") << noise(70000);
    // A picture row of one colour after another, as a bitmap holds a flat background.
    Bytes rows;
    for (int row = 0; row < 400; ++row)
        for (int x = 0; x < 642; ++x)
            rows.insert(rows.end(), {static_cast<unsigned char>(200 + row % 3), 180, static_cast<unsigned char>(x < 300 ? 90 : 40)});
    QTest::newRow("flat rows") << rows;
    // The same stretch of noise 65535 bytes on (the farthest a match reaches) and 65536 on.
    for (const std::size_t gap : {std::size_t{65535}, std::size_t{65536}}) {
        Bytes far = noise(gap);
        far.insert(far.end(), far.begin(), far.begin() + 1000);
        far.insert(far.end(), 20, 'z');
        QTest::newRow(qPrintable(QStringLiteral("repeat at %1").arg(gap))) << far;
    }
}

void TestPicturePack::roundTrip()
{
    QFETCH(Bytes, input);
    const Bytes block = lz4::Compress(input);
    Bytes out;
    QVERIFY(ExpandGuarded(block, input.size(), &out));
    QVERIFY(out == input);
    // Packed no larger than the format allows for what cannot be packed at all.
    QVERIFY(block.size() <= input.size() + input.size() / 255 + 16);
}

void TestPicturePack::rejectsBrokenBlocks_data()
{
    QTest::addColumn<Bytes>("block");
    QTest::addColumn<int>("size");
    const Bytes good{0x35, 'a', 'b', 'c', 3, 0, 0x50, 'x', 'y', 'z', 'z', 'y'};
    QTest::newRow("one byte short of the size") << good << 18;
    QTest::newRow("one byte over the size") << good << 16;
    QTest::newRow("distance 0") << Bytes{0x35, 'a', 'b', 'c', 0, 0, 0x50, 'x', 'y', 'z', 'z', 'y'} << 17;
    QTest::newRow("distance before the start") << Bytes{0x35, 'a', 'b', 'c', 4, 0, 0x50, 'x', 'y', 'z', 'z', 'y'} << 17;
    QTest::newRow("literals past the input") << Bytes{0x50, 'h', 'i'} << 5;
    QTest::newRow("empty input") << Bytes{} << 0;
    QTest::newRow("match without a distance") << Bytes{0x10, 'a', 3} << 5;
    Bytes endless{0xF0};
    endless.insert(endless.end(), 1000, 255);
    QTest::newRow("literal count without end") << endless << 100000;
}

void TestPicturePack::rejectsBrokenBlocks()
{
    QFETCH(Bytes, block);
    QFETCH(int, size);
    QVERIFY(!ExpandGuarded(block, static_cast<std::size_t>(size)));
}

// A block cut anywhere never passes for the picture it belonged to.
void TestPicturePack::everyCutIsRejected()
{
    Bytes input = Text("a bitmap row, a bitmap row, a bitmap row and its end");
    input.insert(input.end(), 300, 0x7F);
    const Bytes block = lz4::Compress(input);
    for (std::size_t cut = 0; cut < block.size(); ++cut)
        QVERIFY2(!ExpandGuarded(Bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(cut)), input.size()),
                 qPrintable(QStringLiteral("cut at %1 of %2").arg(cut).arg(block.size())));
}

// Threads asking for the same picture for the first time at once get the same bytes, expanded
// once; each set keeps its own pictures.
void TestPicturePack::firstRequestsFromSeveralThreads()
{
    QLibrary library(QStringLiteral(ROTA_APP_DIR "/ZirUvav"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    const auto bitmap = reinterpret_cast<BitmapFunction>(library.resolve("Bitmap"));
    const auto bitmap2x = reinterpret_cast<BitmapFunction>(library.resolve("Bitmap2x"));
    QVERIFY(bitmap && bitmap2x);
    for (const unsigned char number : {28, 6}) {
        std::array<const unsigned char*, 4> got{};
        std::array<unsigned int, 4> sizes{};
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < got.size(); ++i)
            threads.emplace_back([&, i] { got[i] = bitmap2x(number, &sizes[i]); });
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(got[0] && sizes[0] > 0);
        for (std::size_t i = 1; i < got.size(); ++i) {
            QCOMPARE(got[i], got[0]);
            QCOMPARE(sizes[i], sizes[0]);
        }
        unsigned int size1x = 0;
        const unsigned char* single = bitmap(number, &size1x);
        QVERIFY(single && single != got[0]);
        QVERIFY(sizes[0] > size1x * 3);
    }
}

ROTA_TEST_GUILESS_MAIN(TestPicturePack)
#include "tst_picturepack.moc"
