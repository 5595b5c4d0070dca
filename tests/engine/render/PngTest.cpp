/*
 * Encodes images as PNG, decodes them again and compares the pixels, once through a file and
 * otherwise in memory. Opaque pixels must come back exactly, translucent ones within one step per
 * colour channel. Failure is told by the return value: an empty optional from reading, false from
 * writing.
 */
#include "engine/render/raster/Png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

TEST(PngTest, RoundTripKeepsOpaquePixelsExactly) {
    Image image(7, 5, Pixel{10, 20, 30, 255});
    image.Set(3, 2, Pixel{255, 0, 128, 255});
    // The process id keeps test processes running side by side from writing the same file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("png-test-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(WritePng(image, file));
    std::optional<Image> back = ReadPng(file);
    // Removed before the checks below, so that a failed one leaves nothing behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, image);
}

TEST(PngTest, RoundTripKeepsEveryRowOfABusyImage) {
    // Gradients, flat runs and noise across many rows: whatever filter and match search the encoder uses,
    // every pixel must come back.
    Image image(301, 97);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const auto v = static_cast<std::uint8_t>(x < 100   ? x + y
                                                     : x < 200 ? 40
                                                               : (x * 7919 + y * 104729) % 251);
            image.Set(x, y, Pixel{v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(y), 255});
        }
    }
    std::optional<Image> back = DecodePng(EncodePng(image));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, image);
}

TEST(PngTest, TranslucentPixelsSurviveWithinRounding) {
    Image image(2, 1);
    image.Set(0, 0, Premultiply({1, 0.5f, 0, 0.5f}));
    std::optional<Image> back = DecodePng(EncodePng(image));
    ASSERT_TRUE(back.has_value());
    // PNG stores colour not multiplied by alpha, so a premultiplied channel is divided and
    // multiplied again and may land one off; alpha is stored as it is.
    Pixel a = image.At(0, 0), b = back->At(0, 0);
    EXPECT_EQ(b.a, a.a);
    EXPECT_NEAR(b.r, a.r, 1);
    EXPECT_NEAR(b.g, a.g, 1);
    EXPECT_EQ(back->At(1, 0), Pixel{});
}

TEST(PngTest, UnreadableInputGivesNothing) {
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(DecodePng(garbage).has_value());
    EXPECT_FALSE(DecodePng({}).has_value());
    EXPECT_FALSE(ReadPng("/nonexistent/none.png").has_value());
    EXPECT_FALSE(WritePng(Image(2, 2), "/nonexistent/dir/out.png"));
    // PNG allows no zero width or height.
    EXPECT_FALSE(WritePng(Image(), std::filesystem::temp_directory_path() / "empty.png"));
}

}  // namespace
}  // namespace engine
