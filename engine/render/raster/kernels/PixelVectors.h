#pragma once
// Four (SSE2) or eight (AVX2) pixels in a register: the few operations the kernels use, named once per
// width so that each kernel is written once for both. Kernel code: see RowKernels.h.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine::raster {
namespace {

#if defined(__SSE2__)
struct Vec4 {
    using I = __m128i;
    using F = __m128;
    static constexpr int kPixels = 4;

    static I Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(std::uint32_t* p, I v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static I Splat(std::uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static I Splat16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
    // The channels of the first (Lo) and last (Hi) two pixels of each 128-bit half in 16-bit lanes; Pack
    // puts them back in order.
    static I Lo(I v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
    static I Hi(I v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
    static I Pack(I lo, I hi) { return _mm_packus_epi16(lo, hi); }
    static I Mul16(I a, I b) { return _mm_mullo_epi16(a, b); }
    static I MulHi16(I a, I b) { return _mm_mulhi_epu16(a, b); }
    static I Add16(I a, I b) { return _mm_add_epi16(a, b); }
    static I Sub16(I a, I b) { return _mm_sub_epi16(a, b); }
    static I Add8(I a, I b) { return _mm_add_epi8(a, b); }
    // Each pixel's alpha lane over its four lanes.
    static I Alphas(I v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff); }
    // The pixels' coverage bytes (lowest first), each over its pixel's four lanes, as Lo and Hi order them.
    static void Spread(std::uint64_t bytes, I& lo, I& hi) {
        I m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), _mm_setzero_si128());
        m = _mm_unpacklo_epi16(m, m);
        lo = _mm_unpacklo_epi32(m, m);
        hi = _mm_unpackhi_epi32(m, m);
    }
    // The first n (< kPixels) colours of `src`, zero past them; nothing past them is read.
    static I LoadFirst(const std::uint32_t* src, int n) {
        const I a = _mm_cvtsi32_si128(static_cast<int>(src[0]));
        const I b = _mm_cvtsi32_si128(n > 1 ? static_cast<int>(src[1]) : 0);
        const I c = _mm_cvtsi32_si128(n > 2 ? static_cast<int>(src[2]) : 0);
        return _mm_unpacklo_epi64(_mm_unpacklo_epi32(a, b), c);
    }

    static F SplatF(float v) { return _mm_set1_ps(v); }
    static F Add(F a, F b) { return _mm_add_ps(a, b); }
    static F Sub(F a, F b) { return _mm_sub_ps(a, b); }
    static F Mul(F a, F b) { return _mm_mul_ps(a, b); }
    static F Min(F a, F b) { return _mm_min_ps(a, b); }
    static F Max(F a, F b) { return _mm_max_ps(a, b); }
    // Pixel columns x, x + 1, ... as floats.
    static F Columns(int x) {
        return _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3)));
    }
    // Values in 0..255 truncated to bytes, stored at once (the blend reads them back as one word).
    static void StoreBytes(std::uint8_t* out, F v) {
        const I words = _mm_cvttps_epi32(v);
        const int four = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(words, words), words));
        std::memcpy(out, &four, 4);
    }
};
#endif

#if defined(__AVX2__)
struct Vec8 {
    using I = __m256i;
    using F = __m256;
    static constexpr int kPixels = 8;

    static I Load(const std::uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(std::uint32_t* p, I v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static I Splat(std::uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static I Splat16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static I Lo(I v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
    static I Hi(I v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
    static I Pack(I lo, I hi) { return _mm256_packus_epi16(lo, hi); }
    static I Mul16(I a, I b) { return _mm256_mullo_epi16(a, b); }
    static I MulHi16(I a, I b) { return _mm256_mulhi_epu16(a, b); }
    static I Add16(I a, I b) { return _mm256_add_epi16(a, b); }
    static I Sub16(I a, I b) { return _mm256_sub_epi16(a, b); }
    static I Add8(I a, I b) { return _mm256_add_epi8(a, b); }
    static I Alphas(I v) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xff), 0xff); }
    // Lo holds pixels 0, 1 | 4, 5 and Hi pixels 2, 3 | 6, 7: each half shuffles its pixels' bytes out of
    // the eight broadcast to it.
    static void Spread(std::uint64_t bytes, I& lo, I& hi) {
        const I b = _mm256_set1_epi64x(static_cast<long long>(bytes));
        lo = _mm256_shuffle_epi8(b, _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1,
                                                     4, -1, 4, -1, 4, -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1));
        hi = _mm256_shuffle_epi8(b, _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1,
                                                     6, -1, 6, -1, 6, -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1));
    }
    static I LoadFirst(const std::uint32_t* src, int n) {
        const I wanted = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        return _mm256_maskload_epi32(reinterpret_cast<const int*>(src), wanted);
    }

    static F SplatF(float v) { return _mm256_set1_ps(v); }
    static F Add(F a, F b) { return _mm256_add_ps(a, b); }
    static F Sub(F a, F b) { return _mm256_sub_ps(a, b); }
    static F Mul(F a, F b) { return _mm256_mul_ps(a, b); }
    static F Min(F a, F b) { return _mm256_min_ps(a, b); }
    static F Max(F a, F b) { return _mm256_max_ps(a, b); }
    static F Columns(int x) {
        return _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    }
    static void StoreBytes(std::uint8_t* out, F v) {
        const I words = _mm256_cvttps_epi32(v);
        const __m128i shorts =
            _mm_packs_epi32(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(shorts, shorts));
    }
};
using Widest = Vec8;
#elif defined(__SSE2__)
using Widest = Vec4;
#endif

}  // namespace
}  // namespace engine::raster
