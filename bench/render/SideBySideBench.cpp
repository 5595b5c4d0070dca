// The shapes of ShapeBench drawn by cairo, a mainstream 2D vector library, on the same 400 x 400 image:
// the side-by-side measure of the rasterizer's speed (compare BM_Cairo with BM_Shape of the same args).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>

namespace {

enum Kind { kRectangle, kRounded, kEllipse };
enum Variant { kPlain, kOutlined, kSeeThrough, kTurned };

constexpr double kHalf = 50.0, kRadius = 15.0, kOutline = 4.0;

void Path(cairo_t* cr, Kind kind, double inset) {
    const double h = kHalf - inset;
    switch (kind) {
        case kRectangle:
            cairo_rectangle(cr, -h, -h, 2 * h, 2 * h);
            break;
        case kRounded: {
            const double r = kRadius - inset;
            cairo_new_sub_path(cr);
            cairo_arc(cr, h - r, -h + r, r, -M_PI / 2, 0);
            cairo_arc(cr, h - r, h - r, r, 0, M_PI / 2);
            cairo_arc(cr, -h + r, h - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, -h + r, -h + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case kEllipse:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, h, 0, 2 * M_PI);
            break;
    }
}

void BM_Cairo(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const auto variant = static_cast<Variant>(state.range(1));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 235 / 255.0, 224 / 255.0, 204 / 255.0);
    cairo_paint(cr);
    cairo_translate(cr, 200.3, 200.6);
    if (variant == kTurned)
        cairo_rotate(cr, 0.45);
    for (auto _ : state) {
        // The fill inside the outline, then the outline drawn inside the box, as the rasterizer draws it.
        const double inset = variant == kOutlined ? kOutline : 0.0;
        Path(cr, kind, inset);
        cairo_set_source_rgba(cr, 0.3, 0.6, 0.9, variant == kSeeThrough ? 0.6 : 1.0);
        cairo_fill(cr);
        if (variant == kOutlined) {
            Path(cr, kind, kOutline / 2);
            cairo_set_line_width(cr, kOutline);
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            cairo_stroke(cr);
        }
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_Cairo)
    ->ArgNames({"kind", "variant"})
    ->ArgsProduct({{kRectangle, kRounded, kEllipse}, {kPlain, kOutlined, kSeeThrough, kTurned}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
