// Start places dealt at random from a run's pool: each draw removes its place, so none serves twice.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace dragdrop {

// A uniformly chosen entry of a non-empty pool, taken out of it.
template <class T>
T TakeRandom(std::vector<T>& pool) {
    const auto r = static_cast<std::size_t>(engine::random().Range(0, static_cast<int>(pool.size())));
    T taken = pool[r];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
    return taken;
}

}  // namespace dragdrop
