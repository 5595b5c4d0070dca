// One 100 x 100 pixel shape of each kind, plain, outlined, see-through and turned: what each costs to draw.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/raster/Raster.h"

namespace {

// Passed as the second benchmark argument, so the report shows these as 0 to 3.
enum Variant { kPlain, kOutlined, kSeeThrough, kTurned };

// The first argument is cast straight to ShapeKind, so 0, 1 and 2 must stay values of that enum.
void BM_Shape(benchmark::State& state) {
    const auto kind = static_cast<engine::ShapeKind>(state.range(0));
    const auto variant = static_cast<Variant>(state.range(1));
    engine::Image image(400, 400, engine::Pixel{235, 224, 204, 255});
    engine::Raster raster(image);
    engine::ShapeStyle style{kind, 15.0f, variant == kOutlined ? 4.0f : 0.0f, {0.1f, 0.1f, 0.1f, 1}};
    const engine::Rgba fill{0.3f, 0.6f, 0.9f, variant == kSeeThrough ? 0.6f : 1.0f};
    const float turn = variant == kTurned ? 0.45f : 0.0f;
    // A rotation by `turn` radians, then a move to near the image's centre. The fractional offsets
    // put edges between pixels: unturned, the box spans 150.3 to 250.3 in x.
    const engine::Affine2D map{std::cos(turn), std::sin(turn), -std::sin(turn),
                               std::cos(turn), 200.3f,         200.6f};
    for (auto _ : state) {
        raster.DrawShape(style, {-50, -50, 100, 100}, fill, map);
        benchmark::DoNotOptimize(image.Words().data());
    }
}
// Three kinds by four variants: 12 runs.
BENCHMARK(BM_Shape)
    ->ArgNames({"kind", "variant"})
    ->ArgsProduct({{0, 1, 2}, {kPlain, kOutlined, kSeeThrough, kTurned}})
    ->Unit(benchmark::kMicrosecond);

void BM_Text(benchmark::State& state) {
    // Glyph masks: one 40 x 48 mask blended 45 times, about one line of the UI's text.
    engine::Image image(1080, 200, engine::Pixel{235, 224, 204, 255});
    engine::Raster raster(image);
    std::uint8_t mask[40 * 48];
    // Three of every seven pixels are empty and the rest vary: pixel 1 is 0 (37 % 7 = 2), pixel 2
    // is 26.
    for (int i = 0; i < 40 * 48; ++i)
        mask[i] = static_cast<std::uint8_t>((i * 37) % 7 < 3 ? 0 : (i * 13) % 256);
    for (auto _ : state) {
        // The last mask starts at x = 1022 and ends at 1062, inside the 1080 width. A step of 23
        // makes neighbours overlap.
        for (int g = 0; g < 45; ++g)
            raster.BlendMask(10 + g * 23, 50, 40, 48, mask, 40, {0.1f, 0.1f, 0.1f, 1});
        benchmark::DoNotOptimize(image.Words().data());
    }
}
BENCHMARK(BM_Text)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
