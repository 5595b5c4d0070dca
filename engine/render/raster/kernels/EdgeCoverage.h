#pragma once
// The coverage bytes of a row's edge pixels, a vector of pixels at a time. Kernel code: see RowKernels.h.

#include <cstdint>

#include "PixelVectors.h"
#include "engine/render/raster/CoverageByte.h"
#include "engine/render/raster/Kernels.h"
#include "engine/render/raster/SubRows.h"

namespace engine::raster {
namespace {

// Edge coverage is written a vector at a time: its buffer holds this many bytes past the count.
constexpr int kEdgeSlack = 7;

// Coverage bytes of the pixels [from, to) left of a row's full middle (only the sub-rows' starts matter,
// `rising`) or right of it (only their ends). Each pixel sums its sub-rows in the same order at every
// width, so all give the same bytes; `out` has kEdgeSlack bytes of room past the count.
template <bool rising>
[[gnu::always_inline]] inline void EdgeCoverage(const Span* spans, int from, int to, std::uint8_t* out) {
    auto at = [spans](int s) { return rising ? spans[s].lo : spans[s].hi; };
#if defined(__SSE2__)
    using V = Widest;
    static_assert(V::kPixels <= kEdgeSlack + 1);
    static_assert(kSubRows == 4);
    const typename V::F zero = V::SplatF(0.0f), one = V::SplatF(1.0f);
    const typename V::F e0 = V::SplatF(at(0)), e1 = V::SplatF(at(1)), e2 = V::SplatF(at(2)),
                        e3 = V::SplatF(at(3));
    auto part = [&](typename V::F px, typename V::F e) {
        return V::Min(V::Max(rising ? V::Sub(px, e) : V::Sub(e, px), zero), one);
    };
    for (int x = from; x < to; x += V::kPixels) {
        const typename V::F px = V::Columns(rising ? x + 1 : x);
        typename V::F sum =
            V::Add(V::Add(V::Add(V::Add(zero, part(px, e0)), part(px, e1)), part(px, e2)), part(px, e3));
        // A quarter is exact, so multiplying gives what dividing by kSubRows gives.
        sum = V::Min(V::Max(V::Mul(sum, V::SplatF(0.25f)), zero), one);
        V::StoreBytes(out + (x - from), V::Add(V::Mul(sum, V::SplatF(255.0f)), V::SplatF(0.5f)));
    }
#else
    for (int x = from; x < to; ++x) {
        float sum = 0.0f;
        for (int s = 0; s < kSubRows; ++s) {
            // min/max rather than clamp: the same value, without a branch per sub-row.
            sum += Unit(rising ? static_cast<float>(x + 1) - at(s) : at(s) - static_cast<float>(x));
        }
        out[x - from] = static_cast<std::uint8_t>(CoverageByte(sum / kSubRows));
    }
#endif
}

#if defined(__AVX2__)
// The coverage bytes of the four pixels from `rising` on as a rising edge's and of the four from `falling`
// on as a falling edge's, in one pass of eight lanes: bytes 0-3 and 4-7, each as EdgeCoverage gives it.
[[gnu::always_inline]] inline std::uint64_t TwoEdgeBytes(const Span* spans, int rising, int falling) {
    static_assert(kSubRows == 4);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 px = _mm256_cvtepi32_ps(
        _mm256_add_epi32(_mm256_setr_m128i(_mm_set1_epi32(rising + 1), _mm_set1_epi32(falling)),
                         _mm256_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3)));
    __m256 sum = zero;
    for (int s = 0; s < kSubRows; ++s) {
        // Rising lanes take px - lo, falling ones hi - px.
        const __m256 ends = _mm256_setr_m128(_mm_set1_ps(spans[s].lo), _mm_set1_ps(spans[s].hi));
        const __m256 d = _mm256_sub_ps(_mm256_blend_ps(px, ends, 0xf0), _mm256_blend_ps(ends, px, 0xf0));
        sum = _mm256_add_ps(sum, _mm256_min_ps(_mm256_max_ps(d, zero), one));
    }
    sum = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(sum, _mm256_set1_ps(0.25f)), zero), one);
    const __m256i words =
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(sum, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
    const __m128i shorts = _mm_packs_epi32(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(shorts, shorts)));
}
#endif

}  // namespace
}  // namespace engine::raster
