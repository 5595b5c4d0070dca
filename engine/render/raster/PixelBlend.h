#pragma once
// Blending premultiplied pixels: a span through one coverage, pixels through their own coverage bytes,
// or each with its own colour; four at a time where SSE2 allows, with the scalar path's rounding.

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

// x * a / 255 for each byte of p, rounded.
inline std::uint32_t ScaleBytes(std::uint32_t p, std::uint32_t a) {
    std::uint32_t rb = (p & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((p >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    return src + ScaleBytes(dst, 255u - (src >> 24));
}

#if defined(__SSE2__)
// x / 255 rounded, for each 16-bit lane of x * y products (as ScaleBytes rounds): (t * 257) >> 16 for
// t = v + 128 is (t + (t >> 8)) >> 8 in one multiply.
inline __m128i Div255(__m128i v) {
    return _mm_mulhi_epu16(_mm_add_epi16(v, _mm_set1_epi16(0x80)), _mm_set1_epi16(257));
}
#endif

inline void BlendSpan(std::uint32_t* row, int x0, int x1, std::uint32_t color, std::uint32_t coverage) {
    if (x0 >= x1 || coverage == 0)
        return;
    std::uint32_t src = coverage >= 255 ? color : ScaleBytes(color, coverage);
    if (src >> 24 == 255) {
        std::fill(row + x0, row + x1, src);
        return;
    }
    if (src == 0) {
        return;
    }
    int x = x0;
#if defined(__SSE2__)
    // Four pixels at a time, with the same rounding as ScaleBytes so results match the scalar path.
    const __m128i inv = _mm_set1_epi16(static_cast<short>(255u - (src >> 24)));
    const __m128i s4 = _mm_set1_epi32(static_cast<int>(src));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= x1; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv));
        const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), s4));
    }
#endif
    for (; x < x1; ++x) {
        row[x] = Over(src, row[x]);
    }
}

#if defined(__SSE2__)
// Blends `src` into four pixels through the four coverage bytes of `four` (lowest byte first). The
// bytes come in a register: reading them back from a buffer just written byte by byte would stall.
inline void BlendFour(std::uint32_t* dst, std::uint32_t four, std::uint32_t src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi16(255);
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero);  // two pixels of src
    // Each pixel's coverage in its four 16-bit channel lanes.
    __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    m = _mm_unpacklo_epi16(m, m);
    const __m128i mLo = _mm_unpacklo_epi32(m, m), mHi = _mm_unpackhi_epi32(m, m);
    const __m128i sLo = Div255(_mm_mullo_epi16(s16, mLo)), sHi = Div255(_mm_mullo_epi16(s16, mHi));
    // 255 minus each scaled alpha, spread over the pixel's lanes.
    const __m128i aLo = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xff), 0xff));
    const __m128i aHi = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xff), 0xff));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i dLo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), aLo));
    const __m128i dHi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), aHi));
    const __m128i out = _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}
#endif

// Blends `src` into n pixels, each through its own 8-bit coverage.
inline void BlendCoverage(std::uint32_t* dst, const std::uint8_t* cov, int n, std::uint32_t src) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, cov + i, 4);
        if (four != 0) {
            BlendFour(dst + i, four, src);
        }
    }
#endif
    // Branch-free: edge coverage changes from pixel to pixel, and scaling by 255 or 0 is exact
    // (a full pixel gets `src`, an empty one keeps its colour).
    for (; i < n; ++i) {
        dst[i] = Over(ScaleBytes(src, cov[i]), dst[i]);
    }
}

// A shape's edge is a pixel or three wide: blended four at a time like the interior where the row has
// `room` for four pixels; the pixels past the edge get no coverage, so they keep their colour.
inline void BlendEdge(std::uint32_t* dst, const std::uint8_t* cov, int n, int room, std::uint32_t src) {
    if (n >= 4 || n <= 0) {
        BlendCoverage(dst, cov, n, src);
        return;
    }
#if defined(__SSE2__)
    if (room >= 4) {
        std::uint32_t four = cov[0];
        if (n > 1)
            four |= static_cast<std::uint32_t>(cov[1]) << 8;
        if (n > 2)
            four |= static_cast<std::uint32_t>(cov[2]) << 16;
        BlendFour(dst, four, src);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) {
        dst[i] = Over(ScaleBytes(src, cov[i]), dst[i]);
    }
}

// Blends n pixels over dst, each with its own (premultiplied) colour: four at a time where `room` allows,
// a zero colour past the end leaving those pixels as they are.
inline void OverEach(std::uint32_t* dst, const std::uint32_t* src, int n, int room) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i all = _mm_set1_epi16(255);
    auto four = [&](__m128i s, std::uint32_t* d4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d4));
        auto part = [&](__m128i s16, __m128i d16) {
            const __m128i inv = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff));
            return _mm_add_epi16(Div255(_mm_mullo_epi16(d16, inv)), s16);
        };
        const __m128i lo = part(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = part(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d4), _mm_packus_epi16(lo, hi));
    };
    for (; i + 4 <= n; i += 4) four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), dst + i);
    if (i < n && room - i >= 4) {
        // The last one to three colours gathered in a register, zero past the end.
        const int left = n - i;
        const __m128i a = _mm_cvtsi32_si128(static_cast<int>(src[i]));
        const __m128i b = _mm_cvtsi32_si128(left > 1 ? static_cast<int>(src[i + 1]) : 0);
        const __m128i c = _mm_cvtsi32_si128(left > 2 ? static_cast<int>(src[i + 2]) : 0);
        four(_mm_unpacklo_epi64(_mm_unpacklo_epi32(a, b), c), dst + i);
        return;
    }
#else
    (void)room;
#endif
    for (; i < n; ++i) dst[i] = Over(src[i], dst[i]);
}

}  // namespace engine::raster
