#pragma once
// Blending premultiplied pixels: a span through one coverage, pixels through their own coverage bytes,
// or each with its own colour; eight or four at a time as the instruction set allows, with the scalar
// path's rounding, so every path gives the same bytes. Kernel code: see RowKernels.h.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "PixelVectors.h"

namespace engine::raster {
namespace {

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

// The vector forms below are written for any width of PixelVectors.h.

// x / 255 rounded, for each 16-bit lane of x * y products (as ScaleBytes rounds): (t * 257) >> 16 for
// t = v + 128 is (t + (t >> 8)) >> 8 in one multiply.
template <class V>
typename V::I Div255(typename V::I v) {
    return V::MulHi16(V::Add16(v, V::Splat16(0x80)), V::Splat16(257));
}

// One colour `src` over V::kPixels pixels, `inv` (255 less its alpha) in every 16-bit lane.
template <class V>
void OverOne(std::uint32_t* p, typename V::I inv, typename V::I src) {
    const typename V::I d = V::Load(p);
    const typename V::I lo = Div255<V>(V::Mul16(V::Lo(d), inv)), hi = Div255<V>(V::Mul16(V::Hi(d), inv));
    V::Store(p, V::Add8(V::Pack(lo, hi), src));
}

// Premultiplied colours in 16-bit lanes, in the order Lo and Hi give pixels, over V::kPixels pixels.
template <class V>
void OverLanes(std::uint32_t* p, typename V::I sLo, typename V::I sHi) {
    const typename V::I all = V::Splat16(255);
    const typename V::I d = V::Load(p);
    const typename V::I dLo = Div255<V>(V::Mul16(V::Lo(d), V::Sub16(all, V::Alphas(sLo))));
    const typename V::I dHi = Div255<V>(V::Mul16(V::Hi(d), V::Sub16(all, V::Alphas(sHi))));
    V::Store(p, V::Pack(V::Add16(sLo, dLo), V::Add16(sHi, dHi)));
}

// `src` through each pixel's coverage byte in `bytes` (lowest first). The bytes come in a register:
// reading them back from a buffer just written byte by byte would stall.
template <class V>
void OverCovered(std::uint32_t* p, std::uint64_t bytes, std::uint32_t src) {
    typename V::I mLo, mHi;
    V::Spread(bytes, mLo, mHi);
    const typename V::I s16 = V::Lo(V::Splat(src));
    OverLanes<V>(p, Div255<V>(V::Mul16(s16, mLo)), Div255<V>(V::Mul16(s16, mHi)));
}

template <class V>
int OverOneRun(std::uint32_t* row, int x, int x1, std::uint32_t src) {
    const typename V::I inv = V::Splat16(static_cast<int>(255u - (src >> 24))), s = V::Splat(src);
    for (; x + V::kPixels <= x1; x += V::kPixels) OverOne<V>(row + x, inv, s);
    return x;
}

template <class V>
int CoveredRun(std::uint32_t* dst, const std::uint8_t* cov, int i, int n, std::uint32_t src) {
    for (; i + V::kPixels <= n; i += V::kPixels) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, cov + i, V::kPixels);
        if (bytes != 0) {
            OverCovered<V>(dst + i, bytes, src);
        }
    }
    return i;
}

// A piece narrower than a vector, blended as a whole one where the row has `room`: the pixels past it
// get no coverage, so they keep their colour. `cov` has kEdgeSlack bytes of room past n.
template <class V>
bool CoveredPiece(std::uint32_t* dst, const std::uint8_t* cov, int n, int room, std::uint32_t src) {
    if (n >= V::kPixels || room < V::kPixels) {
        return false;
    }
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, cov, V::kPixels);
    OverCovered<V>(dst, bytes & (~std::uint64_t{0} >> (64 - 8 * n)), src);
    return true;
}

// Each pixel's own colour; the last few, where `room` allows, in one vector with zero past them.
template <class V>
int OwnRun(std::uint32_t* dst, const std::uint32_t* src, int i, int n, int room) {
    for (; i + V::kPixels <= n; i += V::kPixels) {
        const typename V::I s = V::Load(src + i);
        OverLanes<V>(dst + i, V::Lo(s), V::Hi(s));
    }
    if (i < n && room - i >= V::kPixels) {
        const typename V::I s = V::LoadFirst(src + i, n - i);
        OverLanes<V>(dst + i, V::Lo(s), V::Hi(s));
        return n;
    }
    return i;
}

// A replayed edge this narrow (most are a pixel or two) blends pixel by pixel: a vector costs more, and
// its width is the same in every row, so the choice is never mispredicted.
constexpr int kScalarPiece = 2;

// `run(vector, i)` from pixel i at each width the build has, widest first; where it stopped.
template <class Run>
[[gnu::always_inline]] inline int EachWidth(int i, Run run) {
#if defined(__AVX2__)
    i = run(Vec8{}, i);
#endif
#if defined(__SSE2__)
    i = run(Vec4{}, i);
#endif
    (void)run;
    return i;
}

inline void FillWords(std::uint32_t* p, std::size_t n, std::uint32_t v) {
#if defined(__SSE2__)
    using V = Widest;
    if (n >= V::kPixels) {
        // A store at the start, then stores on vector boundaries (none split across cache lines), and the
        // last few words in one that ends with them: the overlaps write the same words again.
        const V::I all = V::Splat(v);
        V::Store(p, all);
        std::size_t i = (0 - reinterpret_cast<std::uintptr_t>(p)) % sizeof(V::I) / sizeof(std::uint32_t);
        for (; i + 2 * V::kPixels <= n; i += 2 * V::kPixels) {
            V::Store(p + i, all);
            V::Store(p + i + V::kPixels, all);
        }
        if (i + V::kPixels <= n) {
            V::Store(p + i, all);
            i += V::kPixels;
        }
        if (i < n)
            V::Store(p + n - V::kPixels, all);
        return;
    }
#endif
#if defined(__AVX2__)
    if (n >= Vec4::kPixels) {
        Vec4::Store(p, Vec4::Splat(v));
        Vec4::Store(p + n - Vec4::kPixels, Vec4::Splat(v));
        return;
    }
#endif
    for (std::size_t i = 0; i < n; ++i) p[i] = v;
}

inline void BlendSpan(std::uint32_t* row, int x0, int x1, std::uint32_t color, std::uint32_t coverage) {
    if (x0 >= x1 || coverage == 0)
        return;
    const std::uint32_t src = coverage >= 255 ? color : ScaleBytes(color, coverage);
    if (src >> 24 == 255) {
        FillWords(row + x0, static_cast<std::size_t>(x1 - x0), src);
        return;
    }
    if (src == 0) {
        return;
    }
    int x = EachWidth(x0, [&](auto v, int at) { return OverOneRun<decltype(v)>(row, at, x1, src); });
    for (; x < x1; ++x) {
        row[x] = Over(src, row[x]);
    }
}

// Blends `src` into n pixels, each through its own 8-bit coverage.
inline void BlendCoverage(std::uint32_t* dst, const std::uint8_t* cov, int n, std::uint32_t src) {
    int i = EachWidth(0, [&](auto v, int at) { return CoveredRun<decltype(v)>(dst, cov, at, n, src); });
    // Branch-free: edge coverage changes from pixel to pixel, and scaling by 255 or 0 is exact
    // (a full pixel gets `src`, an empty one keeps its colour).
    for (; i < n; ++i) {
        dst[i] = Over(ScaleBytes(src, cov[i]), dst[i]);
    }
}

// A shape's edge, a pixel or a few wide, with `room` pixels left in the row; `cov` has kEdgeSlack bytes
// of room past n.
inline void BlendEdge(std::uint32_t* dst, const std::uint8_t* cov, int n, int room, std::uint32_t src) {
    if (n <= 0) {
        return;
    }
#if defined(__AVX2__)
    if (CoveredPiece<Vec8>(dst, cov, n, room, src))
        return;
#endif
#if defined(__SSE2__)
    if (CoveredPiece<Vec4>(dst, cov, n, room, src))
        return;
#endif
    BlendCoverage(dst, cov, n, src);
}

// Blends n pixels over dst, each with its own (premultiplied) colour, `room` pixels being left in the row.
inline void OverEach(std::uint32_t* dst, const std::uint32_t* src, int n, int room) {
    int i = n <= kScalarPiece
                ? 0
                : EachWidth(0, [&](auto v, int at) { return OwnRun<decltype(v)>(dst, src, at, n, room); });
    for (; i < n; ++i) dst[i] = Over(src[i], dst[i]);
}

}  // namespace
}  // namespace engine::raster
