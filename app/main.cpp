// The `house` program: runs the game from its first scene, in a window or headless.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/BuildChoices.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostOptions.h"
#include "engine/host/QuitSignals.h"
#include "engine/render/Screenshot.h"
#include "engine/text/Format.h"

namespace {

const char* kUsage =
    "usage: house [--headless] [--frames N] [--dt SECONDS] [--seed N] [--data DIR] [--screenshot FILE] "
    "[--quiet]\n"
    "  --headless         run without a display (default when this build has no window host)\n"
    "  --frames N         frames to run headless (default 600); in a window, quit after N frames\n"
    "  --dt SECONDS       fixed frame time of the headless run (default 1/60)\n"
    "  --seed N           seed of the game's random source\n"
    "  --data DIR         persistent data folder (default $XDG_DATA_HOME/<identifier>)\n"
    "  --screenshot FILE  write the last frame as a PNG\n"
    "  --quiet            hide informational log lines\n";

// strtoll stops at the first character it can't use, so the whole string must be consumed: "12x"
// leaves end at 'x' and "" leaves end at s, and both fail. It reports overflow through errno but
// does not clear an old value, hence the reset before the call. Signs pass, so callers check the
// range themselves.
bool ParseInt(const char* s, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s, &end, 10);
    return errno == 0 && end && *end == '\0' && end != s;
}

// Works as ParseInt does, but strtof also accepts "inf" and "nan", which the caller's range test
// has to turn away.
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtof(s, &end);
    return errno == 0 && end && *end == '\0' && end != s;
}

// Returns false (after printing why) when the arguments are not understood.
bool ParseArgs(int argc, char** argv, engine::HostOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference: taking a value advances the loop past it. The next argument is
        // taken whatever it looks like, so "--data --quiet" makes "--quiet" the folder.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "house: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        long long n = 0;
        float f = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            // The upper limit keeps the cast to int below from overflowing. Zero is accepted. The
            // comma expression in the return prints the message and then yields false.
            if (!v || !ParseInt(v, n) || n < 0 || n > 100000000)
                return std::fprintf(stderr, "house: bad --frames\n"), false;
            o.frames = static_cast<int>(n);
        } else if (a == "--dt") {
            const char* v = value("--dt");
            // Written as !(f > 0) because comparisons with NaN are false: this form rejects "nan",
            // where f <= 0 would let it through. Infinity falls to the upper limit of one second.
            if (!v || !ParseFloat(v, f) || !(f > 0.0f) || f > 1.0f)
                return std::fprintf(stderr, "house: bad --dt\n"), false;
            o.dt = f;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            // The number is read as signed, so the largest seed that can be given is the top of
            // long long, not of uint64_t.
            if (!v || !ParseInt(v, n) || n < 0)
                return std::fprintf(stderr, "house: bad --seed\n"), false;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--data") {
            const char* v = value("--data");
            if (!v || !*v)
                return false;
            o.dataPath = v;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v || !*v)
                return false;
            o.screenshot = v;
        } else if (a == "--help" || a == "-h") {
            // Ends the program on the spot with success, before a World exists. Arguments are read
            // in order, so a bad one ahead of --help still fails first.
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "house: unknown argument '%s'\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const engine::QuitSignals quitSignals;  // from the start: the hosts end the run on SIGTERM or SIGINT
    engine::HostOptions options;
    if (!ParseArgs(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    engine::Log::SetQuiet(options.quiet);

    engine::WorldConfig config;
    config.dataPath = options.dataPath;
    config.seed = options.seed;
    // The same fallback is used again for dt in the closing report; change both together or the
    // printed frame time will not be the one configured here.
    config.fixedDelta = options.dt.value_or(1.0f / 60.0f);
    engine::World world(config);
    // Has to be set before the hosts are called below, since options is how they receive it.
    options.writeScreenshot = [](engine::World& w, const std::filesystem::path& file) {
        return engine::WriteScreenshot(w, file);
    };

    int firstScene = 0;
    app::RegisterScenes(world);
    engine::SceneManager& sm = world.scenes();
    std::string list;
    // Builds the text for the closing report; two scenes A and B give "A, B".
    for (int i = 0; i < sm.buildCount(); ++i) list += (i ? ", " : "") + sm.NameAt(i);
    // Before the first scene builds, so that what its creation does is on the run's clock as well.
    if (options.headless)
        engine::UseRunClock(world);
    // With an empty build list there is no index 0 to load, and the run goes on with empty frames.
    if (sm.buildCount() > firstScene)
        sm.LoadScene(firstScene);

    if (!options.headless) {
        // An empty result means no window was opened, so control falls through to the headless run
        // with the same world and options.
        if (const std::optional<int> exitCode = app::RunInWindow(world, options))
            return *exitCode;
    }
    engine::HeadlessResult r = engine::RunHeadless(world, options);
    float dt = options.dt.value_or(1.0f / 60.0f);
    if (sm.buildCount() == 0) {
        std::printf("house: no scenes are registered in this build; ran %d empty frames headless (dt %s s)\n",
                    r.framesRun, engine::text::ToString(dt).c_str());
    } else {
        // If the game quit and a signal also arrived, the game's quit is the one reported.
        std::printf(
            "house: ran %d frames headless (dt %s s) from scene '%s' (build list: %s); active scene at the "
            "end: '%s'%s\n",
            r.framesRun, engine::text::ToString(dt).c_str(), sm.NameAt(firstScene).c_str(), list.c_str(),
            sm.GetActiveScene().name().c_str(),
            r.quitByGame     ? "; the game quit"
            : r.quitBySignal ? "; ended by a signal as a quit"
                             : "");
    }
    if (!options.screenshot.empty())
        std::printf("house: screenshot %s\n",
                    r.screenshotWritten ? options.screenshot.c_str() : "not written");
    return 0;
}
