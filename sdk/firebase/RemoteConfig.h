// The stand-in remote configuration SDK: defaults, fetch (from remote_config.json), activation and typed
// values.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "firebase/Task.h"

namespace firebase::remote_config {

using DefaultValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;
using Defaults = std::vector<std::pair<std::string, DefaultValue>>;

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

std::string_view ToString(LastFetchStatus status);
std::string_view ToString(FetchFailureReason reason);

struct ConfigInfo {
    std::int64_t fetchTimeMs = 0;  // milliseconds since the epoch; 0 before the first fetch
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t throttledEndTimeMs = 0;
};

// A value as the SDK keeps it (text); each typed reading throws when the text does not convert.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    std::string StringValue() const { return text_; }
    std::int64_t LongValue() const;
    bool BooleanValue() const;
    double DoubleValue() const;
    std::vector<std::uint8_t> ByteArrayValue() const;
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

// The continuation runs on the main thread. Throws when the simulation says so.
void SetDefaultsAsync(const Defaults& defaults, Continuation<std::monostate> continuation);
// Cached values younger than cacheExpiration count as fresh. The continuation runs on the main thread.
void FetchAsync(std::chrono::hours cacheExpiration, Continuation<std::monostate> continuation);
// Throws when the simulation says so.
ConfigInfo Info();
// Makes the fetched values active; the result tells whether there were any. Main-thread continuation.
void ActivateAsync(Continuation<bool> continuation);
// Every key of the defaults and of the active values, sorted.
std::vector<std::string> Keys();
ConfigValue GetValue(std::string_view key);

}  // namespace firebase::remote_config
