// Reading the simulation setting from a script file.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "admob/Sim.h"
#include "firebase/Host.h"

namespace admob::sim {
namespace {

using nlohmann::json;

// A missing key leaves the value as it was; a value that cannot be converted throws, and
// LoadScript then drops the whole file.
template <class T>
void Take(const json& doc, const char* key, T& into) {
    if (doc.contains(key)) {
        into = doc.at(key).get<T>();
    }
}

// Prints a bound without padding: 3600 stays 3600, where std::to_string would give 3600.000000.
std::string Plain(double d) {
    std::ostringstream out;
    out << d;
    return out.str();
}

// Takes a number from lo to hi; one outside (or not finite) is refused with a warning naming the key, and
// the value before it stands. A value that is no number fails the file as Take does.
template <class T>
void TakeInRange(const json& doc, const std::string& where, const char* key, T& into, double lo, double hi) {
    if (!doc.contains(key)) {
        return;
    }
    const json& value = doc.at(key);
    if (!value.is_number()) {
        // The conversion is tried for its exception: a string such as "5" throws here and fails
        // the file.
        into = value.get<T>();
        return;
    }
    const double d = value.get<double>();
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(d >= lo && d <= hi)) {
        firebase::sim::Log(firebase::sim::LogLevel::Warning, "[admob] " + where + key + " is out of range (" +
                                                                 Plain(lo) + " to " + Plain(hi) +
                                                                 "); the default stays");
        return;
    }
    // The range check has to come first so that the value fits the type. A whole-number type loses
    // the fraction: paidMicros 1500.7 becomes 1500.
    into = static_cast<T>(d);
}

constexpr double kLongest = 3600.0;     // seconds: longer is no simulation of an SDK
constexpr double kMostMicros = 1.0e12;  // a million currency units for one impression

// Adds to the units already set and removes none. A bare string counts as a list of one.
void TakeUnits(const json& doc, const char* key, std::set<std::string>& into) {
    if (doc.contains(key)) {
        for (const auto& u : doc.at(key)) {
            into.insert(u.get<std::string>());
        }
    }
}

}  // namespace

bool LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns bad text into a discarded value, so one test below covers
    // it together with a file that did not open.
    const json doc = json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        firebase::sim::Log(firebase::sim::LogLevel::Error,
                           "[admob] " + file.string() + " is not a valid JSON object; the defaults stay");
        return false;
    }
    // All edits go to a copy that reaches Configure only at the end, so a bad value late in the
    // file also undoes the good ones before it. Starting from Current keeps whatever the file does
    // not mention.
    Settings s = Current();
    try {
        TakeInRange(doc, "", "initSeconds", s.initSeconds, 0.0, kLongest);
        Take(doc, "initNever", s.initNever);
        TakeInRange(doc, "", "showSeconds", s.showSeconds, -kLongest, kLongest);  // <= 0: never by itself
        Take(doc, "rewardOnAutoClose", s.rewardOnAutoClose);
        TakeInRange(doc, "", "paidMicros", s.paidMicros, 0.0, kMostMicros);
        Take(doc, "currency", s.currency);
        TakeUnits(doc, "neverAnswerUnits", s.neverAnswerUnits);
        TakeUnits(doc, "failingUnits", s.failingUnits);
        const std::pair<const char*, Format> kinds[] = {
            {"interstitial", Format::Interstitial},
            {"rewarded", Format::Rewarded},
            {"rewardedInterstitial", Format::RewardedInterstitial},
            {"appOpen", Format::AppOpen},
            {"banner", Format::Banner}};
        // A section that is not an object, such as "banner": 5, contains no keys and so changes
        // nothing.
        for (const auto& [name, format] : kinds) {
            if (!doc.contains(name)) {
                continue;
            }
            const json& f = doc.at(name);
            FormatScript& script = s.of(format);
            const std::string where = std::string(name) + ".";
            TakeInRange(f, where, "loadSeconds", script.loadSeconds, 0.0, kLongest);
            TakeInRange(f, where, "fillRate", script.fillRate, 0.0, 1.0);
            Take(f, "neverAnswer", script.neverAnswer);
            Take(f, "failShow", script.failShow);
        }
    } catch (const json::exception& e) {
        firebase::sim::Log(firebase::sim::LogLevel::Error,
                           "[admob] " + file.string() + ": " + e.what() + "; the defaults stay");
        return false;
    }
    Configure(s);
    firebase::sim::Log(firebase::sim::LogLevel::Info, "[admob] simulation read from " + file.string());
    return true;
}

}  // namespace admob::sim
