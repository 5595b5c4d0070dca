/*
 * Runs an Xvfb child process and points the DISPLAY variable at it for as long as the returned
 * object lives. Start picks a number, spawns the server and polls for its socket; the constructor
 * only records the pid and the earlier DISPLAY, and the destructor stops the child and puts the
 * variable back. DISPLAY belongs to the whole process, so a window has to be opened after Start
 * has returned, and nested instances must be destroyed in reverse order.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace engine {

namespace {
bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string FindXvfb() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb", "/bin/Xvfb"}) {
        if (::access(p, X_OK) == 0)
            return p;
    }
    return {};
}
}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(int width, int height, std::string* error) {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        if (error)
            *error = "Xvfb is not installed (package xvfb)";
        return nullptr;
    }
    // Spread concurrent test processes over display numbers; skip numbers that are taken.
    int first = 100 + static_cast<int>(::getpid() % 400);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Process 1234 begins at 100 + 34 = 134, then tries 141, 148 and so on up to 134 + 19 * 7
        // = 267.
        int number = first + attempt * 7;
        // Built by appending: g++ 12 warns wrongly about "literal" + std::string at -O3.
        const std::string digits = std::to_string(number);
        std::string name(":");
        name.append(digits);
        std::string socket("/tmp/.X11-unix/X");
        socket.append(digits);
        std::string lock("/tmp/.X");
        lock.append(digits).append("-lock");
        // An X server takes its lock file before it creates the socket, so either one marks the
        // number as taken. A skipped number still uses up one of the 20 attempts.
        if (Exists(socket) || Exists(lock))
            continue;
        std::string screen = std::to_string(width);
        screen.append("x").append(std::to_string(height)).append("x24");
        std::vector<std::string> args = {xvfb, name, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay unchanged until posix_spawn has
        // returned.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            if (error)
                *error = "cannot start Xvfb";
            return nullptr;
        }
        // Wait for its socket, or for it to give up (display taken meanwhile).
        bool up = false, died = false;
        // At most 100 polls of 50 ms, so about 5 seconds for each server started.
        for (int i = 0; i < 100 && !up && !died; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has exited.
            // That also reaps it, which is why the kill below is only for a child that has not
            // died.
            died = ::waitpid(pid, &status, WNOHANG) == pid;
            // A socket seen after our child died belongs to another server that won the number.
            up = !died && Exists(socket);
        }
        if (up) {
            const char* prev = std::getenv("DISPLAY");
            // Copied before setenv, which may invalidate the pointer getenv returned.
            std::string previous = prev ? prev : "";
            ::setenv("DISPLAY", name.c_str(), 1);
            return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(pid, name, previous, prev != nullptr));
        }
        if (!died) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    if (error)
        *error = "Xvfb did not start on any free display";
    return nullptr;
}

VirtualDisplay::VirtualDisplay(int pid, std::string name, std::string previous, bool hadPrevious)
    : pid_(pid), name_(std::move(name)), previous_(std::move(previous)), hadPrevious_(hadPrevious) {}

VirtualDisplay::~VirtualDisplay() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    // The flag keeps a DISPLAY that was unset apart from one that was set but empty.
    if (hadPrevious_) {
        ::setenv("DISPLAY", previous_.c_str(), 1);
    } else {
        ::unsetenv("DISPLAY");
    }
}

}  // namespace engine
