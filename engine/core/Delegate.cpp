/*
 * Numbers delegates from 1, because a key treats 0 as having no unique id.
 */
#include "engine/core/Delegate.h"

namespace engine::detail {

std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace engine::detail
