// A readable JSON view of a Graph for people and tests: records as objects with "$class"
// first, then every member under its stream name; lists as arrays of their items; enums as
// integers; 64-bit integers exact.
#pragma once

#include <string>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

std::string ToJson(const Graph& graph, int indent = 2);

}  // namespace engine::nrbf
