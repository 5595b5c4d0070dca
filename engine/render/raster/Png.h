#pragma once
// PNG encoding and decoding of an Image (straight alpha in the file, premultiplied in memory).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "Image.h"

namespace engine {

std::vector<std::uint8_t> EncodePng(const Image& image);
// Returns false when the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& file);

// Empty when the bytes or the file are not a readable image.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
std::optional<Image> ReadPng(const std::filesystem::path& file);

}  // namespace engine
