// Reads one MS-NRBF stream into a Graph. Every length, count and id is checked against the
// input; any malformation throws nrbf::Error. Bytes after the end record are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

struct ReadLimits {
    std::size_t maxDepth = 64;  // nesting of inline records
    // Array elements of the whole stream; null runs make tiny inputs describe huge arrays.
    std::size_t maxElements = 1u << 22;
};

Graph ReadGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
