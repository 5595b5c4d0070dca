#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr int kSubRows = 4;  // vertical samples per pixel row; horizontal coverage is exact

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

void BlendSpan(std::uint32_t* row, int x0, int x1, std::uint32_t color, std::uint32_t coverage) {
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
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= x1; x += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv), half);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi8(_mm_packus_epi16(lo, hi), s4));
    }
#endif
    for (; x < x1; ++x) {
        row[x] = Over(src, row[x]);
    }
}

// Blends `src` into n pixels, each through its own 8-bit coverage.
void BlendCoverage(std::uint32_t* dst, const std::uint8_t* cov, int n, std::uint32_t src) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i all = _mm_set1_epi16(255);
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero);  // two pixels of src
    auto div255 = [&](__m128i v) {
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, cov + i, 4);
        if (four == 0) {
            continue;
        }
        // Each pixel's coverage in its four 16-bit channel lanes.
        __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        m = _mm_unpacklo_epi16(m, m);
        const __m128i mLo = _mm_unpacklo_epi32(m, m), mHi = _mm_unpackhi_epi32(m, m);
        const __m128i sLo = div255(_mm_mullo_epi16(s16, mLo)), sHi = div255(_mm_mullo_epi16(s16, mHi));
        // 255 minus each scaled alpha, spread over the pixel's lanes.
        const __m128i aLo = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xff), 0xff));
        const __m128i aHi = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xff), 0xff));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i dLo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), aLo));
        const __m128i dHi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), aHi));
        const __m128i out = _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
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
        std::uint8_t four[4] = {0, 0, 0, 0};
        std::memcpy(four, cov, static_cast<std::size_t>(n));
        BlendCoverage(dst, four, 4, src);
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
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i all = _mm_set1_epi16(255);
    auto four = [&](const std::uint32_t* s4, std::uint32_t* d4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s4));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d4));
        auto part = [&](__m128i s16, __m128i d16) {
            const __m128i inv = _mm_sub_epi16(all, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff));
            __m128i v = _mm_add_epi16(_mm_mullo_epi16(d16, inv), half);
            v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
            return _mm_add_epi16(v, s16);
        };
        const __m128i lo = part(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = part(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d4), _mm_packus_epi16(lo, hi));
    };
    for (; i + 4 <= n; i += 4) four(src + i, dst + i);
    if (i < n && room - i >= 4) {
        std::uint32_t rest[4] = {0, 0, 0, 0};
        std::memcpy(rest, src + i, static_cast<std::size_t>(n - i) * sizeof(std::uint32_t));
        four(rest, dst + i);
        return;
    }
#else
    (void)room;
#endif
    for (; i < n; ++i) dst[i] = Over(src[i], dst[i]);
}

struct Span {
    float lo, hi;
};

// A run of pixels: one coverage for all, or (edge >= 0) each its own from RowPlan::edges. `color` is
// only read when a recorded row is replayed.
struct Run {
    int x0, x1;
    std::uint32_t coverage;
    int edge = -1;
    std::uint32_t color = 0;
};

struct RowPlan {
    std::vector<Run> runs;
    std::vector<std::uint8_t> edges;
    // For a replayed plan: each edge pixel's colour already scaled by its coverage.
    std::vector<std::uint32_t> scaled;

    void clear() {
        runs.clear();
        edges.clear();
        scaled.clear();
    }
    void push_back(Run r) { runs.push_back(r); }
};

// Up to two spans per sub-row (a ring cut by its hole).
struct SubRow {
    std::array<Span, 2> spans;
    int count = 0;
};

struct Vec {
    float x, y;
};

// A row's direction in shape space with its reciprocals, the same for every row of a shape.
struct Dir {
    float x, y, invX, invY;
    bool alongX, alongY;  // not parallel to that axis's slab
    Dir(float dx, float dy)
        : x(dx),
          y(dy),
          invX(std::fabs(dx) < 1e-12f ? 0.0f : 1.0f / dx),
          invY(std::fabs(dy) < 1e-12f ? 0.0f : 1.0f / dy),
          alongX(std::fabs(dx) >= 1e-12f),
          alongY(std::fabs(dy) >= 1e-12f) {}
};

bool ClipLineToBox(Vec q, const Dir& d, float x0, float y0, float x1, float y1, Span& out) {
    // Each axis's slab gives an entry and an exit; the sign of the step says which end is which.
    float lo = -std::numeric_limits<float>::infinity();
    float hi = std::numeric_limits<float>::infinity();
    if (d.alongX) {
        const float a = (x0 - q.x) * d.invX, b = (x1 - q.x) * d.invX;
        lo = d.invX >= 0.0f ? a : b;
        hi = d.invX >= 0.0f ? b : a;
    } else if (q.x < x0 || q.x > x1) {
        return false;
    }
    if (d.alongY) {
        const float a = (y0 - q.y) * d.invY, b = (y1 - q.y) * d.invY;
        lo = std::max(lo, d.invY >= 0.0f ? a : b);
        hi = std::min(hi, d.invY >= 0.0f ? b : a);
    } else if (q.y < y0 || q.y > y1) {
        return false;
    }
    if (!(lo < hi)) {
        return false;
    }
    out = {lo, hi};
    return true;
}

// Line against the ellipse centred at c with semi-axes (rx, ry).
bool ClipLineToEllipse(Vec q, const Dir& d, Vec c, float rx, float ry, Span& out) {
    if (rx <= 0.0f || ry <= 0.0f)
        return false;
    float fx = (q.x - c.x) / rx, fy = (q.y - c.y) / ry;
    float ex = d.x / rx, ey = d.y / ry;
    float a = ex * ex + ey * ey;
    if (a <= 0.0f)
        return false;
    float b = 2.0f * (fx * ex + fy * ey);
    float cc = fx * fx + fy * fy - 1.0f;
    float disc = b * b - 4.0f * a * cc;
    if (disc <= 0.0f)
        return false;
    float sq = std::sqrt(disc);
    out = {(-b - sq) / (2.0f * a), (-b + sq) / (2.0f * a)};
    return true;
}

// A shape in its own space: a box with a corner radius (rounded rectangle) or an inscribed ellipse.
struct Geometry {
    ShapeKind kind;
    float x0, y0, x1, y1, radius;

    bool Valid() const { return x1 > x0 && y1 > y0; }
    Geometry Inset(float by) const {
        return {kind, x0 + by, y0 + by, x1 - by, y1 - by, std::max(0.0f, radius - by)};
    }

    bool Clip(Vec q, const Dir& d, Span& out) const {
        if (!Valid())
            return false;
        switch (kind) {
            case ShapeKind::Rectangle:
                return ClipLineToBox(q, d, x0, y0, x1, y1, out);
            case ShapeKind::Ellipse:
                return ClipLineToEllipse(q, d, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, (x1 - x0) * 0.5f,
                                         (y1 - y0) * 0.5f, out);
            case ShapeKind::RoundedRectangle:
                break;
        }
        float r = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
        if (r <= 0.0f)
            return ClipLineToBox(q, d, x0, y0, x1, y1, out);
        // Usually the box's ends are the shape's, or lie in a corner square whose circle gives the end.
        Span box{};
        if (!ClipLineToBox(q, d, x0, y0, x1, y1, box)) {
            return false;
        }
        bool easy = true;
        auto fix = [&](float t, bool low, float& end) {
            const float px = q.x + t * d.x, py = q.y + t * d.y;
            const bool cx = px < x0 + r || px > x1 - r, cy = py < y0 + r || py > y1 - r;
            if (!cx || !cy) {
                return;
            }
            Span c{};
            if (!ClipLineToEllipse(q, d, {px < x0 + r ? x0 + r : x1 - r, py < y0 + r ? y0 + r : y1 - r}, r, r,
                                   c)) {
                easy = false;
                return;
            }
            end = low ? c.lo : c.hi;
        };
        Span quick = box;
        fix(box.lo, true, quick.lo);
        fix(box.hi, false, quick.hi);
        if (easy) {
            if (!(quick.hi > quick.lo)) {
                return false;
            }
            out = quick;
            return true;
        }
        // A convex union: the line's part is the hull of its parts in the two cross boxes and four corners.
        bool any = false;
        Span acc{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        auto take = [&](bool hit, Span s) {
            if (!hit)
                return;
            any = true;
            acc.lo = std::min(acc.lo, s.lo);
            acc.hi = std::max(acc.hi, s.hi);
        };
        Span s{};
        take(ClipLineToBox(q, d, x0, y0 + r, x1, y1 - r, s), s);
        take(ClipLineToBox(q, d, x0 + r, y0, x1 - r, y1, s), s);
        const Vec corners[4] = {{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x0 + r, y1 - r}, {x1 - r, y1 - r}};
        for (const Vec& c : corners) take(ClipLineToEllipse(q, d, c, r, r, s), s);
        if (any)
            out = acc;
        return any;
    }
};

// A shape whose map to pixels neither turns nor shears it, in pixel space: a box with elliptical corners
// of radii (rx, ry) (a rectangle has none, an ellipse is all corner). Sub-row spans come straight from y.
struct AxisGeometry {
    float x0, y0, x1, y1, rx, ry;

    bool Valid() const { return x1 > x0 && y1 > y0; }
    static AxisGeometry Of(ShapeKind kind, float x0, float y0, float x1, float y1, float rx, float ry) {
        float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
        if (kind == ShapeKind::Ellipse)
            return {x0, y0, x1, y1, hw, hh};
        if (kind == ShapeKind::Rectangle || rx <= 0.0f || ry <= 0.0f)
            return {x0, y0, x1, y1, 0.0f, 0.0f};
        return {x0, y0, x1, y1, std::min(rx, hw), std::min(ry, hh)};
    }
    AxisGeometry Inset(float bx, float by) const {
        return {x0 + bx, y0 + by, x1 - bx, y1 - by, std::max(0.0f, rx - bx), std::max(0.0f, ry - by)};
    }
    // The spans of the kSubRows sub-rows at once, branch-free so the compiler can use vector square roots.
    void SpansAt(const float* ys, Span* out, bool* hit) const {
        const float invRy = ry > 0.0f ? 1.0f / ry : 0.0f;
        const float top = y0 + ry, bottom = y1 - ry;
#if defined(__SSE2__)
        // Kept in registers throughout: a square root of values just stored to memory stalls on the load.
        static_assert(kSubRows == 4);
        const __m128 zero = _mm_setzero_ps(), inv = _mm_set1_ps(invRy);
        const __m128 y = _mm_loadu_ps(ys);
        const __m128 into = _mm_max_ps(_mm_max_ps(_mm_mul_ps(_mm_sub_ps(_mm_set1_ps(top), y), inv),
                                                  _mm_mul_ps(_mm_sub_ps(y, _mm_set1_ps(bottom)), inv)),
                                       zero);
        const __m128 root =
            _mm_sqrt_ps(_mm_max_ps(_mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(into, into)), zero));
        const __m128 chord = _mm_mul_ps(_mm_set1_ps(rx), root);
        const __m128 lo = _mm_sub_ps(_mm_set1_ps(x0 + rx), chord);
        const __m128 hi = _mm_add_ps(_mm_set1_ps(x1 - rx), chord);
        static_assert(sizeof(Span) == 2 * sizeof(float));
        float* pairs = reinterpret_cast<float*>(out);
        _mm_storeu_ps(pairs, _mm_unpacklo_ps(lo, hi));
        _mm_storeu_ps(pairs + 4, _mm_unpackhi_ps(lo, hi));
        const int bits = _mm_movemask_ps(
            _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(y, _mm_set1_ps(y0)), _mm_cmplt_ps(y, _mm_set1_ps(y1))),
                       _mm_cmpgt_ps(hi, lo)));
        for (int k = 0; k < kSubRows; ++k) {
            hit[k] = (bits >> k & 1) != 0;
        }
#else
        for (int k = 0; k < kSubRows; ++k) {
            const float y = ys[k];
            const float into = std::max(0.0f, std::max((top - y) * invRy, (y - bottom) * invRy));
            const float chord = rx * std::sqrt(std::max(0.0f, 1.0f - into * into));
            out[k] = {x0 + rx - chord, x1 - rx + chord};
            hit[k] = y >= y0 && y < y1 && out[k].hi > out[k].lo;
        }
#endif
    }
    bool SpanAt(float y, Span& out) const {
        if (!(y >= y0) || !(y < y1) || !Valid())
            return false;
        float into = 0.0f;  // how far into a corner band, 0..1
        if (ry > 0.0f) {
            if (y < y0 + ry) {
                into = (y0 + ry - y) / ry;
            } else if (y > y1 - ry) {
                into = (y - (y1 - ry)) / ry;
            }
        }
        if (into <= 0.0f) {
            out = {x0, x1};
            return true;
        }
        float chord = rx * std::sqrt(std::max(0.0f, 1.0f - into * into));
        out = {x0 + rx - chord, x1 - rx + chord};
        return out.hi > out.lo;
    }
};

// Exact coverage (0..1) of pixel column x by the sub-rows' spans.
float PixelCoverage(const SubRow* rows, int x) {
    float sum = 0.0f;
    const float px0 = static_cast<float>(x), px1 = px0 + 1.0f;
    for (int s = 0; s < kSubRows; ++s) {
        for (int i = 0; i < rows[s].count; ++i) {
            float lo = std::max(rows[s].spans[i].lo, px0), hi = std::min(rows[s].spans[i].hi, px1);
            if (hi > lo)
                sum += hi - lo;
        }
    }
    return sum / kSubRows;
}

int CountCovering(const SubRow* rows, float at) {
    int n = 0;
    for (int s = 0; s < kSubRows; ++s) {
        for (int i = 0; i < rows[s].count; ++i) n += rows[s].spans[i].lo <= at && at < rows[s].spans[i].hi;
    }
    return n;
}

// std::clamp(v, 0, 1) for every non-NaN v, as maxss/minss.
inline float Unit(float v) {
    return std::min(std::max(v, 0.0f), 1.0f);
}

std::uint32_t CoverageByte(float c) {
    return static_cast<std::uint32_t>(Unit(c) * 255.0f + 0.5f);
}

// Coverage bytes of the pixels [from, to) left of a row's full middle (only the sub-rows' starts matter,
// `rising`) or right of it (only their ends). Four pixels at a time, each summing its sub-rows in the
// same order as the scalar version so both give the same bytes; `out` must have room for the count
// rounded up to four (kEdgeSlack more bytes).
constexpr int kEdgeSlack = 3;
template <bool rising>
void EdgeCoverage(const Span* spans, int from, int to, std::uint8_t* out) {
    auto at = [spans](int s) { return rising ? spans[s].lo : spans[s].hi; };
    int x = from;
#if defined(__SSE2__)
    static_assert(kSubRows == 4);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 e0 = _mm_set1_ps(at(0)), e1 = _mm_set1_ps(at(1)), e2 = _mm_set1_ps(at(2)),
                 e3 = _mm_set1_ps(at(3));
    auto part = [&](__m128 px, __m128 e) {
        return _mm_min_ps(_mm_max_ps(rising ? _mm_sub_ps(px, e) : _mm_sub_ps(e, px), zero), one);
    };
    for (; x < to; x += 4) {
        const __m128i xi = _mm_add_epi32(_mm_set1_epi32(rising ? x + 1 : x), _mm_setr_epi32(0, 1, 2, 3));
        const __m128 px = _mm_cvtepi32_ps(xi);
        __m128 sum = _mm_add_ps(
            _mm_add_ps(_mm_add_ps(_mm_add_ps(zero, part(px, e0)), part(px, e1)), part(px, e2)), part(px, e3));
        // A quarter is exact, so multiplying gives what dividing by kSubRows gives.
        static_assert(kSubRows == 4);
        sum = _mm_min_ps(_mm_max_ps(_mm_mul_ps(sum, _mm_set1_ps(0.25f)), zero), one);
        const __m128i bytes =
            _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), bytes);
        const int four = _mm_cvtsi128_si32(packed);
        std::memcpy(out + (x - from), &four, 4);
    }
#else
    for (; x < to; ++x) {
        float sum = 0.0f;
        for (int s = 0; s < kSubRows; ++s) {
            // min/max rather than clamp: the same value, without a branch per sub-row.
            sum += Unit(rising ? static_cast<float>(x + 1) - at(s) : at(s) - static_cast<float>(x));
        }
        out[x - from] = static_cast<std::uint8_t>(CoverageByte(sum / kSubRows));
    }
#endif
}

// Plans one pixel row as runs of constant coverage: pixels that hold a span end get their exact
// coverage, the runs between them a constant one.
void PlanRow(SubRow* rows, int clipX0, int clipX1, RowPlan& plan) {
    plan.clear();
    // Fast path: one span in every sub-row, so the middle is fully covered and only the ends need care.
    bool single = true;
    float loMin = std::numeric_limits<float>::infinity(), loMax = -loMin, hiMin = loMin, hiMax = -loMin;
    for (int s = 0; s < kSubRows && single; ++s) {
        single = rows[s].count == 1;
        if (!single) {
            break;
        }
        loMin = std::min(loMin, rows[s].spans[0].lo), loMax = std::max(loMax, rows[s].spans[0].lo);
        hiMin = std::min(hiMin, rows[s].spans[0].hi), hiMax = std::max(hiMax, rows[s].spans[0].hi);
    }
    const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
    if (single) {
        loMin = std::max(loMin, fx0), loMax = std::max(loMax, fx0);
        hiMin = std::min(hiMin, fx1), hiMax = std::min(hiMax, fx1);
        int fullLo = static_cast<int>(std::ceil(loMax)), fullHi = static_cast<int>(std::floor(hiMin));
        int left = static_cast<int>(std::floor(loMin)), right = static_cast<int>(std::ceil(hiMax));
        if (fullLo < fullHi) {
            const Span spans[kSubRows] = {rows[0].spans[0], rows[1].spans[0], rows[2].spans[0],
                                          rows[3].spans[0]};
            static_assert(kSubRows == 4);
            // Left of the full middle only the sub-rows' starts matter, right of it only their ends.
            if (left < fullLo) {
                const std::size_t at = plan.edges.size();
                plan.push_back({left, fullLo, 0, static_cast<int>(at)});
                plan.edges.resize(at + static_cast<std::size_t>(fullLo - left + kEdgeSlack));
                EdgeCoverage<true>(spans, left, fullLo, plan.edges.data() + at);
                plan.edges.resize(at + static_cast<std::size_t>(fullLo - left));
            }
            plan.push_back({fullLo, fullHi, 255});
            if (fullHi < right) {
                const std::size_t at = plan.edges.size();
                plan.push_back({fullHi, right, 0, static_cast<int>(at)});
                plan.edges.resize(at + static_cast<std::size_t>(right - fullHi + kEdgeSlack));
                EdgeCoverage<false>(spans, fullHi, right, plan.edges.data() + at);
                plan.edges.resize(at + static_cast<std::size_t>(right - fullHi));
            }
            return;
        }
    }
    std::array<int, kSubRows * 4> edges{};
    int n = 0;
    for (int s = 0; s < kSubRows; ++s) {
        int kept = 0;
        for (int i = 0; i < rows[s].count; ++i) {
            Span sp{std::max(rows[s].spans[i].lo, fx0), std::min(rows[s].spans[i].hi, fx1)};
            if (!(sp.hi > sp.lo)) {
                continue;
            }
            rows[s].spans[kept++] = sp;
            edges[n++] = static_cast<int>(std::floor(sp.lo));
            edges[n++] = std::min(clipX1 - 1, static_cast<int>(std::floor(sp.hi)));
        }
        rows[s].count = kept;
    }
    if (n == 0) {
        return;
    }
    std::sort(edges.begin(), edges.begin() + n);
    n = static_cast<int>(std::unique(edges.begin(), edges.begin() + n) - edges.begin());
    for (int i = 0; i < n; ++i) {
        int x = edges[i];
        plan.push_back({x, x + 1, CoverageByte(PixelCoverage(rows, x))});
        if (i + 1 < n && edges[i + 1] > x + 1) {
            int count = CountCovering(rows, static_cast<float>(x) + 1.5f);
            plan.push_back({x + 1, edges[i + 1], CoverageByte(static_cast<float>(count) / kSubRows)});
        }
    }
}

void RunPlan(std::uint32_t* row, const RowPlan& plan, std::uint32_t color, int rowEnd) {
    for (const Run& r : plan.runs) {
        if (r.edge < 0) {
            BlendSpan(row, r.x0, r.x1, color, r.coverage);
            continue;
        }
        BlendEdge(row + r.x0, plan.edges.data() + r.edge, r.x1 - r.x0, rowEnd - r.x0, color);
    }
}

// Scales each recorded edge pixel's colour once, for a plan that many rows replay.
void ScaleEdges(RowPlan& plan) {
    plan.scaled.assign(plan.edges.size(), 0u);
    for (const Run& r : plan.runs) {
        for (int i = 0; r.edge >= 0 && i < r.x1 - r.x0; ++i) {
            plan.scaled[static_cast<std::size_t>(r.edge + i)] = ScaleBytes(r.color, plan.edges[r.edge + i]);
        }
    }
}

// Replays a recorded row, scaled by ScaleEdges: every run in its own colour, in the order recorded.
void ReplayPlan(std::uint32_t* row, const RowPlan& plan, int rowEnd) {
    for (const Run& r : plan.runs) {
        if (r.edge < 0) {
            BlendSpan(row, r.x0, r.x1, r.color, r.coverage);
            continue;
        }
        OverEach(row + r.x0, plan.scaled.data() + r.edge, r.x1 - r.x0, rowEnd - r.x0);
    }
}

// Appends `plan`'s runs to `into` in `color`.
void AppendPlan(const RowPlan& plan, std::uint32_t color, RowPlan& into) {
    const int base = static_cast<int>(into.edges.size());
    into.edges.insert(into.edges.end(), plan.edges.begin(), plan.edges.end());
    for (Run r : plan.runs) {
        r.color = color;
        if (r.edge >= 0) {
            r.edge += base;
        }
        into.push_back(r);
    }
}

// Records a run of per-pixel coverage bytes into `into`.
void RecordCoverage(RowPlan& into, int x0, const std::uint8_t* cov, int n, std::uint32_t color) {
    if (n <= 0) {
        return;
    }
    const int at = static_cast<int>(into.edges.size());
    into.edges.insert(into.edges.end(), cov, cov + n);
    into.push_back({x0, x0 + n, 0, at, color});
}

// One row from one span per sub-row: the edges' exact coverage and the full middle, straight into the
// row; the general planner takes rows that lack a full middle. With `record`, the row's runs are
// appended there instead of drawn (rows that repeat are planned once and replayed).
void CompositeSpans(std::uint32_t* row, const Span* spans, const bool* hits, int clipX0, int clipX1,
                    std::uint32_t color, RowPlan* record = nullptr) {
    const float fx0 = static_cast<float>(clipX0), fx1 = static_cast<float>(clipX1);
    bool all = true;
    float loMin = std::numeric_limits<float>::infinity(), loMax = -loMin, hiMin = loMin, hiMax = -loMin;
    for (int s = 0; s < kSubRows; ++s) {
        all = all && hits[s];
        loMin = std::min(loMin, spans[s].lo), loMax = std::max(loMax, spans[s].lo);
        hiMin = std::min(hiMin, spans[s].hi), hiMax = std::max(hiMax, spans[s].hi);
    }
    loMin = std::max(loMin, fx0), loMax = std::max(loMax, fx0);
    hiMin = std::min(hiMin, fx1), hiMax = std::min(hiMax, fx1);
    const int fullLo = static_cast<int>(std::ceil(loMax)), fullHi = static_cast<int>(std::floor(hiMin));
    const int left = static_cast<int>(std::floor(loMin)), right = static_cast<int>(std::ceil(hiMax));
    if (!all || fullLo >= fullHi) {
        thread_local RowPlan plan;
        SubRow rows[kSubRows];
        for (int s = 0; s < kSubRows; ++s) {
            rows[s].count = hits[s] && spans[s].hi > spans[s].lo ? 1 : 0;
            rows[s].spans[0] = spans[s];
        }
        PlanRow(rows, clipX0, clipX1, plan);
        if (record != nullptr) {
            AppendPlan(plan, color, *record);
        } else {
            RunPlan(row, plan, color, clipX1);
        }
        return;
    }
    // Edges are a few pixels wide but for the flat rows of curves; those take the heap.
    constexpr int kStackEdge = 128;
    std::uint8_t local[kStackEdge + kEdgeSlack];
    thread_local std::vector<std::uint8_t> wide;
    const int widest = std::max(fullLo - left, right - fullHi);
    std::uint8_t* edges = local;
    if (widest > kStackEdge) {
        wide.resize(static_cast<std::size_t>(widest + kEdgeSlack));
        edges = wide.data();
    }
    EdgeCoverage<true>(spans, left, fullLo, edges);
    if (record != nullptr) {
        RecordCoverage(*record, left, edges, fullLo - left, color);
        record->push_back({fullLo, fullHi, 255, -1, color});
    } else {
        BlendEdge(row + left, edges, fullLo - left, clipX1 - left, color);
        BlendSpan(row, fullLo, fullHi, color, 255);
    }
    EdgeCoverage<false>(spans, fullHi, right, edges);
    if (record != nullptr) {
        RecordCoverage(*record, fullHi, edges, right - fullHi, color);
    } else {
        BlendEdge(row + fullHi, edges, right - fullHi, clipX1 - fullHi, color);
    }
}

void SubRowYs(int y, float* ys) {
    for (int s = 0; s < kSubRows; ++s) {
        ys[s] = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
    }
}

// The common case of a shape that only scales and moves, without a crop: rows straight from their
// sub-rows' spans; rows in the straight band of both the outer and the inner shape are all alike, so
// the first is recorded and the rest replay it; an outline is the two pieces between the outer and the
// inner shape on each side.
void DrawAxisShape(Image& image, const AxisGeometry& outer, const AxisGeometry* inner, int y0, int y1,
                   int clipX0, int clipX1, std::uint32_t fillColor, std::uint32_t lineColor) {
    const bool drawFill = (fillColor >> 24) != 0, drawLine = inner != nullptr && (lineColor >> 24) != 0;
    const AxisGeometry& fillShape = inner != nullptr ? *inner : outer;
    float top = outer.y0 + outer.ry, bottom = outer.y1 - outer.ry;
    if (inner != nullptr) {
        top = std::max(top, inner->y0 + inner->ry), bottom = std::min(bottom, inner->y1 - inner->ry);
    }
    const int bandY0 = static_cast<int>(std::ceil(top));
    const int bandY1 = static_cast<int>(std::floor(bottom));
    thread_local RowPlan band;
    band.clear();
    bool bandReady = false;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = image.Row(y);
        const bool inBand = y >= bandY0 && y < bandY1;
        if (inBand && bandReady) {
            ReplayPlan(row, band, clipX1);
            continue;
        }
        RowPlan* record = inBand ? &band : nullptr;
        float ys[kSubRows];
        SubRowYs(y, ys);
        Span fills[kSubRows];
        bool fillHits[kSubRows];
        fillShape.SpansAt(ys, fills, fillHits);
        if (drawFill && fillShape.Valid()) {
            CompositeSpans(row, fills, fillHits, clipX0, clipX1, fillColor, record);
        }
        if (drawLine) {
            Span outs[kSubRows], lefts[kSubRows], rights[kSubRows];
            bool outHits[kSubRows], sideHits[kSubRows];
            outer.SpansAt(ys, outs, outHits);
            bool split = fillShape.Valid();
            for (int s = 0; s < kSubRows; ++s) {
                split = split && (fillHits[s] || !outHits[s]);
                lefts[s] = {outs[s].lo, std::max(outs[s].lo, fills[s].lo)};
                rights[s] = {std::min(outs[s].hi, fills[s].hi), outs[s].hi};
                sideHits[s] = outHits[s];
            }
            if (split) {
                CompositeSpans(row, lefts, sideHits, clipX0, clipX1, lineColor, record);
                CompositeSpans(row, rights, sideHits, clipX0, clipX1, lineColor, record);
            } else {
                // Rows across the outline's top or bottom: the whole outer span where the inner one misses.
                SubRow rows[kSubRows];
                for (int s = 0; s < kSubRows; ++s) {
                    rows[s].count = 0;
                    if (!outHits[s]) {
                        continue;
                    }
                    if (fillHits[s] && fillShape.Valid()) {
                        rows[s].spans[rows[s].count++] = lefts[s];
                        rows[s].spans[rows[s].count++] = rights[s];
                    } else {
                        rows[s].spans[rows[s].count++] = outs[s];
                    }
                }
                thread_local RowPlan plan;
                PlanRow(rows, clipX0, clipX1, plan);
                if (record != nullptr) {
                    AppendPlan(plan, lineColor, *record);
                } else {
                    RunPlan(row, plan, lineColor, clipX1);
                }
            }
        }
        if (record != nullptr) {
            ScaleEdges(band);
            ReplayPlan(row, band, clipX1);
            bandReady = true;
        }
    }
}

}  // namespace

Raster::Raster(Image& target) : target_(&target) {
    ResetClip();
}

void Raster::SetClip(PixelRect clip) {
    auto fl = [](float v, int hi) {
        return static_cast<int>(std::clamp(std::floor(v), 0.0f, static_cast<float>(hi)));
    };
    if (!(clip.w > 0.0f) || !(clip.h > 0.0f)) {
        clipX0_ = clipY0_ = clipX1_ = clipY1_ = 0;
        return;
    }
    clipX0_ = std::max(0, fl(clip.x, Width()));
    clipY0_ = std::max(0, fl(clip.y, Height()));
    clipX1_ = std::max(clipX0_, fl(std::ceil(clip.Right()), Width()));
    clipY1_ = std::max(clipY0_, fl(std::ceil(clip.Bottom()), Height()));
}

void Raster::ResetClip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = Width();
    clipY1_ = Height();
}

PixelRect Raster::Clip() const {
    return {static_cast<float>(clipX0_), static_cast<float>(clipY0_), static_cast<float>(clipX1_ - clipX0_),
            static_cast<float>(clipY1_ - clipY0_)};
}

void Raster::Clear(Rgba color) {
    target_->Fill(Premultiply(color));
}

void Raster::DrawShape(const ShapeStyle& style, PixelRect box, Rgba fill, const Affine2D& toPixels,
                       const PixelRect* crop) {
    if (!(box.w > 0.0f) || !(box.h > 0.0f) || clipX1_ <= clipX0_ || clipY1_ <= clipY0_)
        return;
    float det = toPixels.Determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f)
        return;

    const Geometry outer{style.kind, box.x, box.y, box.Right(), box.Bottom(), style.cornerRadius};
    const bool outlined = style.outlineWidth > 0.0f;
    const Geometry inner = outlined ? outer.Inset(style.outlineWidth) : outer;
    const std::uint32_t fillColor = PackPixel(Premultiply(fill));
    const std::uint32_t lineColor = PackPixel(Premultiply(style.outlineColor));
    const bool drawFill = (fillColor >> 24) != 0 && inner.Valid();
    const bool drawLine = outlined && (lineColor >> 24) != 0;
    if (!drawFill && !drawLine)
        return;

    // Pixel bounds of the box's corners.
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    PixelRect bounds = box;
    if (crop != nullptr) {
        float x0 = std::max(box.x, crop->x), y0 = std::max(box.y, crop->y);
        float x1 = std::min(box.Right(), crop->Right()), y1 = std::min(box.Bottom(), crop->Bottom());
        if (!(x1 > x0) || !(y1 > y0))
            return;
        bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    for (Point2 p : {Point2{bounds.x, bounds.y}, Point2{bounds.Right(), bounds.y},
                     Point2{bounds.x, bounds.Bottom()}, Point2{bounds.Right(), bounds.Bottom()}}) {
        Point2 q = toPixels.Apply(p);
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    if (!(maxX > static_cast<float>(clipX0_)) || !(minX < static_cast<float>(clipX1_)) ||
        !(maxY > static_cast<float>(clipY0_)) || !(minY < static_cast<float>(clipY1_))) {
        return;
    }
    const int y0 = std::max(clipY0_, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(clipY1_, static_cast<int>(std::ceil(maxY)));

    // A map that only scales and moves: the shape in pixel space, spans straight from each sub-row's y.
    const bool axisAligned = toPixels.b == 0.0f && toPixels.c == 0.0f;
    AxisGeometry axisOuter{}, axisInner{}, axisCrop{};
    if (axisAligned) {
        Point2 p0 = toPixels.Apply({box.x, box.y}), p1 = toPixels.Apply({box.Right(), box.Bottom()});
        const float sx = std::fabs(toPixels.a), sy = std::fabs(toPixels.d);
        axisOuter =
            AxisGeometry::Of(style.kind, std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x),
                             std::max(p0.y, p1.y), style.cornerRadius * sx, style.cornerRadius * sy);
        axisInner = outlined ? axisOuter.Inset(style.outlineWidth * sx, style.outlineWidth * sy) : axisOuter;
        axisCrop = {minX, minY, maxX, maxY, 0.0f, 0.0f};
    }
    if (axisAligned && crop == nullptr) {
        DrawAxisShape(*target_, axisOuter, outlined ? &axisInner : nullptr, y0, y1, clipX0_, clipX1_,
                      drawFill ? fillColor : 0u, drawLine ? lineColor : 0u);
        return;
    }
    // Along a pixel row the shape-space point moves by the inverse map's x column per pixel.
    const Affine2D inv = toPixels.Inverse();
    const Dir dir(inv.a, inv.b);
    // Rows wholly inside an axis-aligned shape's straight band are all alike: plan one, repeat it.
    int bandY0 = 0, bandY1 = 0;
    if (axisAligned) {
        float top = std::max(axisOuter.y0 + axisOuter.ry, outlined ? axisInner.y0 + axisInner.ry : -1e30f);
        float bottom = std::min(axisOuter.y1 - axisOuter.ry, outlined ? axisInner.y1 - axisInner.ry : 1e30f);
        if (crop != nullptr) {
            top = std::max(top, axisCrop.y0), bottom = std::min(bottom, axisCrop.y1);
        }
        if (top > -1e8f && bottom < 1e8f) {
            bandY0 = static_cast<int>(std::ceil(top));
            bandY1 = static_cast<int>(std::floor(bottom));
        }
    }
    thread_local RowPlan fillPlan, linePlan, bandFill, bandLine;
    bool bandPlanned = false;
    SubRow fillRows[kSubRows], lineRows[kSubRows];
    for (int y = y0; y < y1; ++y) {
        const bool inBand = y >= bandY0 && y < bandY1;
        std::uint32_t* row = target_->Row(y);
        if (inBand && bandPlanned) {
            RunPlan(row, bandFill, fillColor, clipX1_);
            RunPlan(row, bandLine, lineColor, clipX1_);
            continue;
        }
        float subY[kSubRows];
        Span outs[kSubRows], ins[kSubRows];
        bool outHits[kSubRows], inHits[kSubRows];
        for (int s = 0; s < kSubRows; ++s) {
            subY[s] = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
        }
        if (axisAligned) {
            axisOuter.SpansAt(subY, outs, outHits);
            if (outlined) {
                axisInner.SpansAt(subY, ins, inHits);
            }
        }
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = subY[s];
            Vec q{inv.c * sy + inv.tx, inv.d * sy + inv.ty};
            Span out = outs[s], in = ins[s];
            bool hitOuter = axisAligned ? outHits[s] : outer.Clip(q, dir, out);
            bool hitInner = !outlined ? hitOuter : axisAligned ? inHits[s] : inner.Clip(q, dir, in);
            if (!outlined) {
                in = out;
            }
            if (crop != nullptr && (hitOuter || hitInner)) {
                Span c{};
                bool inCrop = axisAligned ? axisCrop.SpanAt(sy, c)
                                          : ClipLineToBox(q, dir, bounds.x, bounds.y, bounds.Right(),
                                                          bounds.Bottom(), c);
                if (!inCrop) {
                    hitOuter = hitInner = false;
                } else {
                    auto cut = [&c](bool& hit, Span& sp) {
                        sp = {std::max(sp.lo, c.lo), std::min(sp.hi, c.hi)};
                        hit = hit && sp.hi > sp.lo;
                    };
                    cut(hitOuter, out);
                    cut(hitInner, in);
                }
            }
            fillRows[s].count = 0;
            lineRows[s].count = 0;
            if (hitInner)
                fillRows[s].spans[fillRows[s].count++] = in;
            if (outlined && hitOuter) {
                if (hitInner) {
                    lineRows[s].spans[lineRows[s].count++] = {out.lo, std::max(out.lo, in.lo)};
                    lineRows[s].spans[lineRows[s].count++] = {std::min(out.hi, in.hi), out.hi};
                } else {
                    lineRows[s].spans[lineRows[s].count++] = out;
                }
            }
        }
        RowPlan& fp = inBand ? bandFill : fillPlan;
        RowPlan& lp = inBand ? bandLine : linePlan;
        fp.clear();
        lp.clear();
        bool oneSpanEach = drawFill && !inBand;
        for (int s = 0; s < kSubRows && oneSpanEach; ++s) oneSpanEach = fillRows[s].count == 1;
        if (oneSpanEach) {
            // Straight into the row, as CompositeSpans plans exactly what PlanRow would.
            Span spans[kSubRows];
            bool hits[kSubRows];
            for (int s = 0; s < kSubRows; ++s) spans[s] = fillRows[s].spans[0], hits[s] = true;
            CompositeSpans(row, spans, hits, clipX0_, clipX1_, fillColor);
        } else if (drawFill) {
            PlanRow(fillRows, clipX0_, clipX1_, fp);
        }
        if (drawLine) {
            PlanRow(lineRows, clipX0_, clipX1_, lp);
        }
        RunPlan(row, fp, fillColor, clipX1_);
        RunPlan(row, lp, lineColor, clipX1_);
        bandPlanned = bandPlanned || inBand;
    }
}

void Raster::BlendMask(int x, int y, int w, int h, const std::uint8_t* mask, int stride, Rgba color) {
    const std::uint32_t src = PackPixel(Premultiply(color));
    if (src >> 24 == 0 || mask == nullptr)
        return;
    const int cx0 = std::max(clipX0_, x), cx1 = std::min(clipX1_, x + w);
    const int cy0 = std::max(clipY0_, y), cy1 = std::min(clipY1_, y + h);
    if (cx0 >= cx1) {
        return;
    }
    for (int py = cy0; py < cy1; ++py) {
        const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(py - y) * stride + (cx0 - x);
        BlendCoverage(target_->Row(py) + cx0, m, cx1 - cx0, src);
    }
}

}  // namespace engine
