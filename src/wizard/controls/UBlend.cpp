#include "UBlend.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>

// GCC and Clang on x86 compile every vector kind into one generic binary through target
// attributes and pick one at run time. MSVC on x64 gets the SSE2 baseline only; any other
// platform blends with plain C++, which its compiler may vectorise itself.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define ROTA_BLEND_X86_DISPATCH 1
#include <immintrin.h>
#define ROTA_TARGET(t) __attribute__((target(t)))
#elif defined(_MSC_VER) && (defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define ROTA_BLEND_X86_BASELINE 1
#include <emmintrin.h>
#define ROTA_TARGET(t)
#endif

namespace {

void BlendScalar(const unsigned char* o, const unsigned char* n, unsigned char* m, std::size_t count, int a)
{
    const unsigned b = 32u - static_cast<unsigned>(a);
    const unsigned w = static_cast<unsigned>(a);
    for (std::size_t i = 0; i < count; ++i)
        m[i] = static_cast<unsigned char>((o[i] * b + n[i] * w) >> 5);
}

#if defined(ROTA_BLEND_X86_DISPATCH) || defined(ROTA_BLEND_X86_BASELINE)

// Without a multiply-add of bytes, o + ((n - o) * a >> 5) needs one 16-bit multiply per byte
// pair instead of two; the arithmetic shift floors, so this equals the truncating formula
// (32 * o is a multiple of 32).
ROTA_TARGET("sse2")
void BlendSse2(const unsigned char* o, const unsigned char* n, unsigned char* m, std::size_t count, int a)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i w = _mm_set1_epi16(static_cast<short>(a));
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i vo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        const __m128i vn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + i));
        const __m128i oLo = _mm_unpacklo_epi8(vo, zero);
        const __m128i oHi = _mm_unpackhi_epi8(vo, zero);
        const __m128i dLo = _mm_sub_epi16(_mm_unpacklo_epi8(vn, zero), oLo);
        const __m128i dHi = _mm_sub_epi16(_mm_unpackhi_epi8(vn, zero), oHi);
        const __m128i rLo = _mm_add_epi16(oLo, _mm_srai_epi16(_mm_mullo_epi16(dLo, w), 5));
        const __m128i rHi = _mm_add_epi16(oHi, _mm_srai_epi16(_mm_mullo_epi16(dHi, w), 5));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m + i), _mm_packus_epi16(rLo, rHi));
    }
    BlendScalar(o + i, n + i, m + i, count - i, a);
}

#endif

#if defined(ROTA_BLEND_X86_DISPATCH)

// Old and new bytes interleaved meet the weight pairs (32 - a, a) in one multiply-add per
// 16-bit lane; the sum stays below 8161, so the signed saturation never bites.
ROTA_TARGET("ssse3")
inline __m128i MixSsse3(__m128i vo, __m128i vn, __m128i weights)
{
    const __m128i lo = _mm_maddubs_epi16(_mm_unpacklo_epi8(vo, vn), weights);
    const __m128i hi = _mm_maddubs_epi16(_mm_unpackhi_epi8(vo, vn), weights);
    return _mm_packus_epi16(_mm_srli_epi16(lo, 5), _mm_srli_epi16(hi, 5));
}

// Each 16-bit lane holds the weight of the old byte low and that of the new byte high.
short WeightPairs(int a)
{
    return static_cast<short>((a << 8) | (32 - a));
}

ROTA_TARGET("ssse3")
void BlendSsse3(const unsigned char* o, const unsigned char* n, unsigned char* m, std::size_t count, int a)
{
    const __m128i weights = _mm_set1_epi16(WeightPairs(a));
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m128i o0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        const __m128i n0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + i));
        const __m128i o1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i + 16));
        const __m128i n1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + i + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m + i), MixSsse3(o0, n0, weights));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m + i + 16), MixSsse3(o1, n1, weights));
    }
    if (i + 16 <= count) {
        const __m128i o0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        const __m128i n0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m + i), MixSsse3(o0, n0, weights));
        i += 16;
    }
    BlendScalar(o + i, n + i, m + i, count - i, a);
}

ROTA_TARGET("avx2")
inline __m256i MixAvx2(__m256i vo, __m256i vn, __m256i weights)
{
    // Unpack and pack both work within 128-bit lanes, so the byte order comes out unchanged.
    const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(vo, vn), weights);
    const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(vo, vn), weights);
    return _mm256_packus_epi16(_mm256_srli_epi16(lo, 5), _mm256_srli_epi16(hi, 5));
}

ROTA_TARGET("avx2")
void BlendAvx2(const unsigned char* o, const unsigned char* n, unsigned char* m, std::size_t count, int a)
{
    const __m256i weights = _mm256_set1_epi16(WeightPairs(a));
    std::size_t i = 0;
    for (; i + 64 <= count; i += 64) {
        const __m256i o0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(o + i));
        const __m256i n0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(n + i));
        const __m256i o1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(o + i + 32));
        const __m256i n1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(n + i + 32));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + i), MixAvx2(o0, n0, weights));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + i + 32), MixAvx2(o1, n1, weights));
    }
    if (i + 32 <= count) {
        const __m256i o0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(o + i));
        const __m256i n0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(n + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + i), MixAvx2(o0, n0, weights));
        i += 32;
    }
    if (i + 16 <= count) {
        const __m128i o0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(o + i));
        const __m128i n0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m + i), MixSsse3(o0, n0, _mm256_castsi256_si128(weights)));
        i += 16;
    }
    // GCC does not emit this itself in target("avx2") functions; legacy SSE code running
    // afterwards with dirty upper halves would pay a state-transition penalty.
    _mm256_zeroupper();
    BlendScalar(o + i, n + i, m + i, count - i, a);
}

ROTA_TARGET("avx512bw")
inline __m512i MixAvx512(__m512i vo, __m512i vn, __m512i weights)
{
    const __m512i lo = _mm512_maddubs_epi16(_mm512_unpacklo_epi8(vo, vn), weights);
    const __m512i hi = _mm512_maddubs_epi16(_mm512_unpackhi_epi8(vo, vn), weights);
    return _mm512_packus_epi16(_mm512_srli_epi16(lo, 5), _mm512_srli_epi16(hi, 5));
}

// Masked-off bytes are neither read (so nothing past either end can fault) nor written.
ROTA_TARGET("avx512bw")
inline void BlendPartAvx512(const unsigned char* o, const unsigned char* n, unsigned char* m, std::size_t count,
                            __m512i weights)
{
    const __mmask64 part = ~std::uint64_t{0} >> (64 - count);
    const __m512i vo = _mm512_maskz_loadu_epi8(part, o);
    const __m512i vn = _mm512_maskz_loadu_epi8(part, n);
    _mm512_mask_storeu_epi8(m, part, MixAvx512(vo, vn, weights));
}

ROTA_TARGET("avx512bw")
void BlendAvx512(const unsigned char* o, const unsigned char* n, unsigned char* m, std::size_t count, int a)
{
    const __m512i weights = _mm512_set1_epi16(WeightPairs(a));
    // Image rows start 16 bytes into a cache line (behind the allocator's header), where every
    // 64-byte store would straddle two lines; a partial first step aligns the stores.
    std::size_t i = std::min(count, (64 - (reinterpret_cast<std::uintptr_t>(m) & 63)) & 63);
    if (i != 0)
        BlendPartAvx512(o, n, m, i, weights);
    for (; i + 128 <= count; i += 128) {
        const __m512i o0 = _mm512_loadu_si512(o + i);
        const __m512i n0 = _mm512_loadu_si512(n + i);
        const __m512i o1 = _mm512_loadu_si512(o + i + 64);
        const __m512i n1 = _mm512_loadu_si512(n + i + 64);
        _mm512_store_si512(m + i, MixAvx512(o0, n0, weights));
        _mm512_store_si512(m + i + 64, MixAvx512(o1, n1, weights));
    }
    if (i + 64 <= count) {
        _mm512_store_si512(m + i, MixAvx512(_mm512_loadu_si512(o + i), _mm512_loadu_si512(n + i), weights));
        i += 64;
    }
    if (i < count)
        BlendPartAvx512(o + i, n + i, m + i, count - i, weights);
    _mm256_zeroupper();
}

#endif

using BlendFunction = void (*)(const unsigned char*, const unsigned char*, unsigned char*, std::size_t, int);

BlendFunction FunctionOf(Blend::Kind kind)
{
    switch (kind) {
#if defined(ROTA_BLEND_X86_DISPATCH)
    case Blend::Kind::Avx512Bw: return BlendAvx512;
    case Blend::Kind::Avx2: return BlendAvx2;
    case Blend::Kind::Ssse3: return BlendSsse3;
#endif
#if defined(ROTA_BLEND_X86_DISPATCH) || defined(ROTA_BLEND_X86_BASELINE)
    case Blend::Kind::Sse2: return BlendSse2;
#endif
    default: return BlendScalar;
    }
}

void Dispatch(BlendFunction blend, const unsigned char* o, const unsigned char* n, unsigned char* m,
              std::size_t count, int weight)
{
    weight = std::clamp(weight, 0, 32);
    if (count == 0)
        return;
    if (weight == 0 || weight == 32) {
        const unsigned char* source = weight == 0 ? o : n;
        if (source != m)
            std::memcpy(m, source, count);
        return;
    }
    blend(o, n, m, count, weight);
}

BlendFunction BestFunction()
{
    static const BlendFunction best = FunctionOf(Blend::Best());
    return best;
}

} // namespace

void BlendBytes(const unsigned char* oldBytes, const unsigned char* newBytes, unsigned char* mix,
                std::size_t count, int weight)
{
    Dispatch(BestFunction(), oldBytes, newBytes, mix, count, weight);
}

namespace Blend {

bool Supported(Kind kind)
{
    switch (kind) {
    case Kind::Scalar: return true;
#if defined(ROTA_BLEND_X86_DISPATCH)
    // The compilers' checks also ask the operating system (XGETBV) whether it saves the
    // AVX and AVX-512 registers, so a kernel never runs where its state would be lost.
    case Kind::Sse2: return __builtin_cpu_supports("sse2");
    case Kind::Ssse3: return __builtin_cpu_supports("ssse3");
    case Kind::Avx2: return __builtin_cpu_supports("avx2");
    case Kind::Avx512Bw: return __builtin_cpu_supports("avx512bw");
#elif defined(ROTA_BLEND_X86_BASELINE)
    case Kind::Sse2: return true;
#endif
    default: return false;
    }
}

Kind Best()
{
    static const Kind best = [] {
        Kind widest = Kind::Scalar;
        for (Kind kind : Kinds)
            if (Supported(kind))
                widest = kind;
        return widest;
    }();
    return best;
}

void Run(Kind kind, const unsigned char* oldBytes, const unsigned char* newBytes, unsigned char* mix,
         std::size_t count, int weight)
{
    // Callers pick from Best() or ask Supported(); the fallback only keeps a release build safe.
    Q_ASSERT(Supported(kind));
    Dispatch(FunctionOf(Supported(kind) ? kind : Kind::Scalar), oldBytes, newBytes, mix, count, weight);
}

const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::Scalar: return "scalar";
    case Kind::Sse2: return "sse2";
    case Kind::Ssse3: return "ssse3";
    case Kind::Avx2: return "avx2";
    case Kind::Avx512Bw: return "avx512bw";
    }
    return "unknown";
}

} // namespace Blend
