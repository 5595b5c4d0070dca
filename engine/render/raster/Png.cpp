/*
 * Moves images between premultiplied pixels in memory and PNG bytes, with stb handling the format.
 * Encoding copies the pixels into a separate straight RGBA buffer and gathers stb's output through
 * a callback; decoding premultiplies as it copies out of stb's buffer. The two file functions wrap
 * these with plain binary streams. An empty vector or an empty optional carries failure from one
 * to the other.
 */
#include "Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

namespace engine {

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Divides the alpha back out, rounding to nearest: v 64 at a 128 gives (16320 + 64) / 128 = 128.
// The caller must keep a above 0; a v larger than a is capped at 255.
std::uint8_t Unpremultiplied(std::uint8_t v, std::uint8_t a) {
    return static_cast<std::uint8_t>(std::min(255, (v * 255 + a / 2) / a));
}

// stb by default tries all five row filters on every row and keeps long match chains. On the game's
// screens (flat colours) no filter and stb's shortest chains give a smaller file in under half the
// time; both are plain PNG that every reader takes.
void UseFastCompression() {
    // These stb settings are process-wide globals, so they are set once, under the thread-safe
    // initialisation of a local static.
    static const bool once = [] {
        constexpr int kShortestChains = 5;
        constexpr int kNoFilter = 0;
        stbi_write_png_compression_level = kShortestChains;
        stbi_write_force_png_filter = kNoFilter;
        return true;
    }();
    (void)once;
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    if (image.Empty())
        return out;
    std::vector<std::uint8_t> straight(static_cast<std::size_t>(image.Width()) * image.Height() * 4);
    std::size_t i = 0;
    for (std::uint32_t w : image.Words()) {
        Pixel p = UnpackPixel(w);
        // Alpha 0 would divide by zero, and at 255 the division would only return the same value.
        if (p.a != 0 && p.a != 255) {
            p.r = Unpremultiplied(p.r, p.a);
            p.g = Unpremultiplied(p.g, p.a);
            p.b = Unpremultiplied(p.b, p.a);
        }
        straight[i++] = p.r;
        straight[i++] = p.g;
        straight[i++] = p.b;
        straight[i++] = p.a;
    }
    UseFastCompression();
    // stb calls back only when the whole PNG is built, so a failure leaves the vector empty, which
    // WritePng reports as false.
    stbi_write_png_to_func(AppendBytes, &out, image.Width(), image.Height(), 4, straight.data(),
                           image.Width() * 4);
    return out;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty())
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test makes a failed flush count as a failed write.
    out.close();
    return static_cast<bool>(out);
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int, so a longer buffer is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb return RGBA whatever the file holds, so the loop can step four bytes
    // per pixel.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr)
        return std::nullopt;
    Image image(w, h);
    const stbi_uc* p = data;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = image.Row(y);
        for (int x = 0; x < w; ++x, p += 4) {
            row[x] = PackPixel(Premultiply(Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}));
        }
    }
    stbi_image_free(data);
    return image;
}

std::optional<Image> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

}  // namespace engine
