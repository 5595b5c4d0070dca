// Member names of the game's enumerations, kept in explicit tables because they form stored keys,
// analytics names and resource paths (and one of them is not a valid C++ identifier).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace enum_names {

// Name of value `v` in a table indexed by value from 0; a value outside the table prints as its number,
// the way an unnamed enum value prints.
template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& table, long long v) {
    if (v >= 0 && static_cast<std::size_t>(v) < N)
        return std::string(table[static_cast<std::size_t>(v)]);
    return std::to_string(v);
}

// Index of `name` in the table (exact, case-sensitive match).
template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& table, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == name)
            return static_cast<int>(i);
    return std::nullopt;
}

// The enumerator whose name is `name`, for tables indexed by value.
template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& table, std::string_view name) {
    const std::optional<int> i = IndexOf(table, name);
    if (!i)
        return std::nullopt;
    return static_cast<E>(*i);
}

}  // namespace enum_names
