// The build without a window host: every run is headless.
#include <cstdio>

#include "app/BuildChoices.h"

namespace app {

std::optional<int> RunInWindow(engine::World&, const engine::HostOptions&) {
    std::printf("house: this build has no window host; running headless instead\n");
    return std::nullopt;
}

}  // namespace app
