#pragma once

#include <cstddef>

// Cross-fade of two equally laid out pixel blocks, treated as one run of bytes.
// Weight 0..32; each out byte = (old * (32 - weight) + new * weight) / 32, truncating.
// Any alignment and any count; bytes of mix outside [0, count) are left alone.
// mix may be the same block as oldBytes or newBytes, but must not overlap them otherwise.
void BlendBytes(const unsigned char* oldBytes, const unsigned char* newBytes, unsigned char* mix,
                std::size_t count, int weight);

namespace Blend {

// The implementations, from plain C++ to the widest vector unit the build knows.
enum class Kind { Scalar, Sse2, Ssse3, Avx2, Avx512Bw };
// Every kind, narrowest first.
inline constexpr Kind Kinds[] = {Kind::Scalar, Kind::Sse2, Kind::Ssse3, Kind::Avx2, Kind::Avx512Bw};

// The widest kind that the running processor and operating system support; decided once.
Kind Best();
// Whether this build has the kind and the running processor and operating system can run it.
bool Supported(Kind kind);
// Runs the given kind; it must be Supported. Weights outside 0..32 are clamped.
void Run(Kind kind, const unsigned char* oldBytes, const unsigned char* newBytes, unsigned char* mix,
         std::size_t count, int weight);
const char* Name(Kind kind);

} // namespace Blend
