// Reading the simulation setting from a script file.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "admob/Sim.h"
#include "firebase/Host.h"

namespace admob::sim {
namespace {

using nlohmann::json;

// Leaves the field as it was when the key is absent, so a script names just what it changes. A
// value of the wrong JSON kind makes get<T> throw a json::exception, which LoadScript catches.
template <class T>
void Take(const json& doc, const char* key, T& into) {
    if (doc.contains(key)) {
        into = doc.at(key).get<T>();
    }
}

// Adds to the set instead of replacing it: units already there stay, and ["a", "a"] adds one
// entry.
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
    // The false argument turns parse exceptions off; bad text, or the empty text of a file that
    // did not open, gives a discarded value for the check below.
    const json doc = json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        firebase::sim::Log(firebase::sim::LogLevel::Error,
                           "[admob] " + file.string() + " is not a valid JSON object; the defaults stay");
        return false;
    }
    // All keys go into this copy, and Configure gets it only at the end. If showSeconds holds a
    // string, the throw comes after initSeconds was taken, yet the active setting is untouched.
    Settings s = Current();
    try {
        Take(doc, "initSeconds", s.initSeconds);
        Take(doc, "initNever", s.initNever);
        Take(doc, "showSeconds", s.showSeconds);
        Take(doc, "rewardOnAutoClose", s.rewardOnAutoClose);
        Take(doc, "paidMicros", s.paidMicros);
        Take(doc, "currency", s.currency);
        TakeUnits(doc, "neverAnswerUnits", s.neverAnswerUnits);
        TakeUnits(doc, "failingUnits", s.failingUnits);
        const std::pair<const char*, Format> kinds[] = {
            {"interstitial", Format::Interstitial},
            {"rewarded", Format::Rewarded},
            {"rewardedInterstitial", Format::RewardedInterstitial},
            {"appOpen", Format::AppOpen},
            {"banner", Format::Banner}};
        for (const auto& [name, format] : kinds) {
            if (!doc.contains(name)) {
                continue;
            }
            const json& f = doc.at(name);
            // A reference into s.formats, so the calls below change s itself.
            FormatScript& script = s.of(format);
            Take(f, "loadSeconds", script.loadSeconds);
            Take(f, "fillRate", script.fillRate);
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
