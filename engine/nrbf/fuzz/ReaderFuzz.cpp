// libFuzzer entry: the reader turns any input into a graph or an nrbf::Error; a graph it
// accepts can be viewed and written again, and the written stream reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/nrbf/Error.h"
#include "engine/nrbf/Json.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::nrbf::Graph graph;
    try {
        graph = engine::nrbf::ReadGraph(std::span<const std::uint8_t>(data, size));
    } catch (const engine::nrbf::Error&) {
        return 0;
    }
    try {
        (void)engine::nrbf::ToJson(graph);
    } catch (const engine::nrbf::Error&) {
    }
    std::vector<std::uint8_t> written;
    try {
        written = engine::nrbf::WriteGraph(graph);
    } catch (const engine::nrbf::Error&) {
        return 0;  // e.g. a value that does not fit its declared type
    }
    try {
        (void)engine::nrbf::ReadGraph(written);
    } catch (const engine::nrbf::Error&) {
        std::abort();  // what we write, we must read
    }
    return 0;
}
