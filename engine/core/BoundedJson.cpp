/*
 * Turns JSON text into values within given limits and reports a file error, a broken limit or bad
 * syntax alike as std::runtime_error. Reading a file checks its size, loads the whole text and
 * passes it to the text parser, whose callback watches the depth while values are built. A
 * separate helper shortens a value to a string for the log.
 */
#include "engine/core/BoundedJson.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

nlohmann::json ParseBoundedJson(std::string_view text, const JsonBounds& bounds) {
    using Event = nlohmann::json::parse_event_t;
    // The outermost container arrives with depth 0, so with maxDepth 2 the text [[1]] passes and
    // [[[1]]] throws at its third bracket.
    const auto depthCheck = [&bounds](int depth, Event event, const nlohmann::json&) {
        // `depth` counts the containers around the one that starts here.
        if ((event == Event::object_start || event == Event::array_start) && depth >= bounds.maxDepth)
            throw std::runtime_error("nested deeper than " + std::to_string(bounds.maxDepth) + " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(text, depthCheck);
    } catch (const nlohmann::json::exception& e) {
        // The depth error is not a json exception, so it passes this handler by with its own
        // message.
        throw std::runtime_error(e.what());
    }
}

nlohmann::json ReadBoundedJson(const std::filesystem::path& file, const JsonBounds& bounds) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        throw std::runtime_error("cannot read it: " + ec.message());
    if (size > bounds.maxBytes)
        throw std::runtime_error(std::to_string(size) + " bytes, more than the " +
                                 std::to_string(bounds.maxBytes) + " a file of its kind may hold");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read it");
    return ParseBoundedJson(text, bounds);
}

std::string JsonPreview(const nlohmann::json& value, std::size_t max) {
    // Bounded nesting keeps the dump's recursion short; replacing keeps a bad byte from throwing here.
    return Log::Preview(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), max);
}

}  // namespace engine
