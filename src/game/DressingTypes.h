// The animal characters and the dress-up categories; both member names are stored and used as ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class CharacterType : std::int32_t { Bear = 0, Bunny = 1, Kitten = 2, Panda = 3, Shiba = 4 };

// Dress-up category; the member name is the items' resource folder and part of the dress-up keys.
enum class DessingType : std::int32_t { Character = 0, Hat = 1, Glass = 2, Shirt = 3 };

inline constexpr int kCharacterTypeCount = 5;
inline constexpr int kDessingTypeCount = 4;

std::string Name(CharacterType v);
std::string Name(DessingType v);
std::optional<CharacterType> ParseCharacterType(std::string_view name);
