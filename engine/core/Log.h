#pragma once
// The engine's log: levels, standard-error output and extra sinks (tests capture lines). Thread-safe.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;  // the message as given; exceptions carry Log::kExceptionPrefix in front
};

class Log {
public:
    // Prefix of every line that reports an exception caught by the engine (or logged as one).
    static constexpr std::string_view kExceptionPrefix = "Exception: ";

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs "Exception: " + what(); `context`, when given, is appended after " | ".
    static void Exception(const std::exception& e, std::string_view context = {});
    static void Exception(std::string_view message);
    // Logs the exception currently being handled (inside a catch block).
    static void CurrentException(std::string_view context = {});
    static void Write(LogLevel level, std::string_view text);
    // The start of a value from outside (a file, a remote answer) for a log line: at most `max` bytes,
    // cut at a character boundary, "..." when cut. Never log such a value whole.
    static std::string Preview(std::string_view text, std::size_t max = 40);

    // Standard-error output: on by default; `quiet` hides informational lines.
    static void SetStderr(bool enabled);
    static void SetQuiet(bool quiet);

    using Sink = std::function<void(const LogEntry&)>;
    // A sink is called under the log's lock, from whatever thread logs: keep it short.
    static std::uint64_t AddSink(Sink sink);
    static void RemoveSink(std::uint64_t id);
};

}  // namespace engine
