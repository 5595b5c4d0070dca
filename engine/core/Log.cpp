/*
 * Funnels log calls of all levels into one writer, which prints to standard error and hands the
 * entry to the registered sinks. The exception variants first build their text, then take the same
 * path. Output flags, sinks and the id counter share one process-wide state behind a non-recursive
 * mutex that is held while sinks run, so a sink must not log or add or remove sinks.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    bool quiet = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, Log::Sink>> sinks;
};

LogState& State() {
    // Built on first use, so logging also works from the initializers of other static objects.
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        // No tag, because Exception() has already put its prefix into the text.
        case LogLevel::Exception:
            return "";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Quiet affects standard error only; sinks still receive informational entries.
    if (s.toStderr && !(s.quiet && level == LogLevel::Info)) {
        std::fprintf(stderr, "%s%s\n", LevelTag(level), entry.text.c_str());
    }
    for (auto& [id, sink] : s.sinks) sink(entry);
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(std::string_view message) {
    std::string text(kExceptionPrefix);
    text += message;
    Write(LogLevel::Exception, text);
}

// An exception "bad" with context "load" is logged as "Exception: bad | load".
void Log::Exception(const std::exception& e, std::string_view context) {
    std::string text(e.what());
    if (!context.empty()) {
        text += " | ";
        text += context;
    }
    Exception(std::string_view(text));
}

void Log::CurrentException(std::string_view context) {
    try {
        // Rethrows the exception being handled to learn its type; with none active, this would end
        // the program.
        throw;
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        std::string text = "unknown exception";
        if (!context.empty())
            text += " | " + std::string(context);
        Exception(std::string_view(text));
    }
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

std::uint64_t Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused, so a stale id cannot remove a newer sink.
    std::uint64_t id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(std::uint64_t id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

std::string Log::Preview(std::string_view text, std::size_t max) {
    if (text.size() <= max)
        return std::string(text);
    // text[cut] is the first byte left out; while it is a UTF-8 continuation byte, the cut would
    // split a character. With max 2, "aéb" has such a byte at index 2, so the cut moves to 1 and
    // gives "a...".
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace engine
