// Writes a Graph as one MS-NRBF stream, the way the format's usual producer lays it out:
// header, root, then referenced objects in the order they were first referenced; strings and
// value-type records inline where first met; one class record per class, class-with-id after.
// Object ids are renumbered in the order they are met.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

std::vector<std::uint8_t> WriteGraph(const Graph& graph);

}  // namespace engine::nrbf
