/*
 * Answers the game's questions about its surroundings and opens web links through the desktop. The
 * identifier and data folder come from the World, while the device id is read from or written to
 * that folder on first request and then served from memory.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WriteFailureReport.h"

extern char** environ;

namespace engine {

Application::Application(World& world) : world_(world) {
    const char* desk = std::getenv("XDG_DESKTOP_DIR");
    // An empty variable counts as unset; with neither set the path is ./Desktop.
    const char* home = std::getenv("HOME");
    desktopPath = desk && *desk ? std::filesystem::path(desk)
                                : std::filesystem::path(home && *home ? home : ".") / "Desktop";
}

const std::string& Application::identifier() const {
    return world_.config().identifier;
}
const std::filesystem::path& Application::persistentDataPath() const {
    return world_.dataPath();
}

namespace {
// Exactly what the generator below produces, so uppercase digits or a cut-off file count as no id.
bool IsDeviceId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}
}  // namespace

const std::string& Application::deviceUniqueIdentifier() {
    if (!deviceId_.empty())
        return deviceId_;
    const auto file = persistentDataPath() / "device_id";
    std::string id;
    // Extraction stops at whitespace, which drops the newline written after the id. A missing file
    // leaves the string empty, and the check below then makes a new id.
    std::ifstream(file) >> id;
    if (!IsDeviceId(id)) {
        std::random_device entropy;
        static const char* digits = "0123456789abcdef";
        id.clear();
        // Each digit carries 4 bits, so 32 of them give 128.
        for (int i = 0; i < 32; ++i) id += digits[entropy() % 16];
        try {
            WriteFileAtomically(file, id + "\n");
        } catch (const std::exception& e) {
            // Still this run's identifier; the next run tries again.
            world_.writeFailures().Report(e.what());
        }
    }
    deviceId_ = id;
    return deviceId_;
}

bool Application::OpenURL(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    bool ok = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    // Control characters, such as a newline or DEL, refuse the whole link.
    ok = ok && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (!ok) {
        Log::Warning("OpenURL refused (only http and https links open): " + url);
        return false;
    }
    // Recorded before any hand-over, so the list and the true result mean the link was accepted,
    // not that a browser opened it.
    openedUrls.push_back(url);
    if (handToDesktop) {
        pid_t pid = 0;
        std::string arg = url;
        char prog[] = "xdg-open";
        char* argv[] = {prog, arg.data(), nullptr};
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
            // Reaped later by the system; xdg-open returns at once.
            int status = 0;
            waitpid(pid, &status, WNOHANG);
        } else {
            Log::Warning("OpenURL: no desktop opener available");
        }
    }
    return true;
}

}  // namespace engine
