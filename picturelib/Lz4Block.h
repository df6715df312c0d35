#pragma once

// The LZ4 block format (the layout of lz4's block API, without its frame), in which the picture
// library holds its pictures: the expander the library runs on first request, and the packer the
// picture generator runs at build time. Standard C++ only, so that the library needs nothing
// besides itself on any platform.
//
// A block is a run of sequences: a token (literal count in the high four bits, match length
// minus 4 in the low four, either continued by bytes of 255 and a final smaller byte when it is
// 15), the literals, then a 16-bit little-endian distance back into the output and the match.
// The last sequence has literals only.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lz4 {

namespace detail {

// Adds the continuation bytes of a length to length; false when the input ends first or the
// length outgrows limit (which also keeps the sum from overflowing).
inline bool ReadLength(const unsigned char*& in, const unsigned char* end, std::size_t& length, std::size_t limit)
{
    unsigned char more = 255;
    while (more == 255) {
        if (in == end)
            return false;
        more = *in++;
        length += more;
        if (length > limit)
            return false;
    }
    return true;
}

inline void WriteLength(std::vector<unsigned char>& out, std::size_t length)
{
    for (; length >= 255; length -= 255)
        out.push_back(255);
    out.push_back(static_cast<unsigned char>(length));
}

} // namespace detail

// Expands the block at in into exactly outSize bytes at out. False, with out's contents
// unspecified, for a block that is malformed, refers before the output's start or does not come
// out at exactly outSize bytes; it never reads or writes outside the two ranges.
inline bool Expand(const unsigned char* in, std::size_t inSize, unsigned char* out, std::size_t outSize)
{
    const unsigned char* const inEnd = in + inSize;
    unsigned char* const outStart = out;
    unsigned char* const outEnd = out + outSize;
    for (;;) {
        if (in == inEnd)
            return false;
        const unsigned token = *in++;
        std::size_t literals = token >> 4;
        if (literals == 15 && !detail::ReadLength(in, inEnd, literals, outSize))
            return false;
        if (literals > static_cast<std::size_t>(inEnd - in) || literals > static_cast<std::size_t>(outEnd - out))
            return false;
        if (literals > 0)
            std::memcpy(out, in, literals);
        out += literals;
        in += literals;
        if (in == inEnd)
            return out == outEnd;

        if (inEnd - in < 2)
            return false;
        const std::size_t distance = in[0] | static_cast<std::size_t>(in[1]) << 8;
        in += 2;
        if (distance == 0 || distance > static_cast<std::size_t>(out - outStart))
            return false;
        std::size_t length = token & 15;
        if (length == 15 && !detail::ReadLength(in, inEnd, length, outSize))
            return false;
        length += 4;
        if (length > static_cast<std::size_t>(outEnd - out))
            return false;
        // A match may overlap what it writes (a run of one colour repeats its last pixel): what
        // is written repeats with the period of the distance, so each copy may take twice as
        // much as the one before without its source and target overlapping.
        const unsigned char* const from = out - distance;
        while (length > 0) {
            const std::size_t chunk = std::min(length, static_cast<std::size_t>(out - from));
            std::memcpy(out, from, chunk);
            out += chunk;
            length -= chunk;
        }
    }
}

// Packs size bytes at in into one block that any LZ4 block decoder expands: matches found along
// hash chains over the last 64 KiB, each taken only when the next position offers no longer
// one. Meant for build time; slower than lz4's own fast modes, and close to its best ratio on
// pictures.
inline std::vector<unsigned char> Compress(const unsigned char* in, std::size_t size)
{
    // The format's rules for decoders that copy in whole words: the last five bytes are
    // literals, and the last match starts at least twelve bytes before the end.
    constexpr std::size_t MinMatch = 4, LastLiterals = 5, MatchStartLimit = 12;
    constexpr std::size_t MaxDistance = 65535, Window = 65536;
    constexpr int MaxCandidates = 512;

    std::vector<unsigned char> out;
    out.reserve(size / 2 + 16);
    std::size_t anchor = 0;

    const auto writeSequence = [&](std::size_t at, std::size_t length, std::size_t distance) {
        const std::size_t literals = at - anchor;
        const std::size_t extra = length >= MinMatch ? length - MinMatch : 0;
        out.push_back(static_cast<unsigned char>(std::min<std::size_t>(literals, 15) << 4
                                                 | (length >= MinMatch ? std::min<std::size_t>(extra, 15) : 0)));
        if (literals >= 15)
            detail::WriteLength(out, literals - 15);
        out.insert(out.end(), in + anchor, in + at);
        if (length < MinMatch)
            return;
        out.push_back(static_cast<unsigned char>(distance & 0xFF));
        out.push_back(static_cast<unsigned char>(distance >> 8));
        if (extra >= 15)
            detail::WriteLength(out, extra - 15);
        anchor = at + length;
    };

    if (size > MatchStartLimit) {
        const std::size_t startLimit = size - MatchStartLimit; // a match starts before this
        const std::size_t endLimit = size - LastLiterals;      // and ends at or before this
        // Tables no larger than the input needs; positions index the chain directly below Window.
        const int hashBits = std::clamp(static_cast<int>(std::bit_width(size)), 8, 16);
        std::vector<std::uint32_t> head(std::size_t{1} << hashBits, 0); // position + 1, 0 for none
        std::vector<std::uint32_t> chain(std::min(size, Window), 0);
        std::size_t inserted = 0;
        const auto hash = [&](std::size_t at) {
            std::uint32_t word;
            std::memcpy(&word, in + at, 4);
            return (word * 2654435761u) >> (32 - hashBits);
        };
        const auto insertUpTo = [&](std::size_t at) {
            for (; inserted < at; ++inserted) {
                const std::uint32_t h = hash(inserted);
                chain[inserted % Window] = head[h];
                head[h] = static_cast<std::uint32_t>(inserted + 1);
            }
        };
        struct Match {
            std::size_t length = 0, distance = 0;
        };
        const auto longest = [&](std::size_t at) {
            insertUpTo(at);
            Match best;
            const std::size_t most = endLimit - at;
            std::uint32_t candidate = head[hash(at)];
            for (int tries = MaxCandidates; candidate != 0 && tries > 0; --tries) {
                const std::size_t from = candidate - 1;
                if (at - from > MaxDistance)
                    break;
                if (in[from + best.length] == in[at + best.length]) {
                    std::size_t length = 0;
                    while (length < most && in[from + length] == in[at + length])
                        ++length;
                    if (length > best.length) {
                        best = {length, at - from};
                        if (length == most)
                            break;
                    }
                }
                candidate = chain[from % Window];
            }
            if (best.length < MinMatch)
                best = {};
            return best;
        };

        std::size_t at = 0;
        while (at < startLimit) {
            Match match = longest(at);
            if (match.length == 0) {
                ++at;
                continue;
            }
            // Lazy: a longer match one byte on is worth a literal.
            while (at + 1 < startLimit) {
                const Match next = longest(at + 1);
                if (next.length <= match.length)
                    break;
                ++at;
                match = next;
            }
            writeSequence(at, match.length, match.distance);
            at += match.length;
        }
    }
    writeSequence(size, 0, 0);
    return out;
}

inline std::vector<unsigned char> Compress(const std::vector<unsigned char>& bytes)
{
    return Compress(bytes.data(), bytes.size());
}

} // namespace lz4
