// Builds a character's combined skin from the dress-up picks (or from the names given).
#pragma once

#include <optional>
#include <string>

#include "engine/skeleton/SkeletonPlayer.h"

class SkeletonAnimUtil {
public:
    static constexpr const char* kCombinedSkin = "character-combined";

    // An empty character name takes the stored character pick; a category without a name takes its pick.
    static void BuildAnim(engine::SkeletonPlayer& skeleton, const std::string& charan = {},
                          std::optional<std::string> hatan = std::nullopt,
                          std::optional<std::string> glassan = std::nullopt,
                          std::optional<std::string> shirtan = std::nullopt);
};
