#pragma once
// SIGTERM and SIGINT (a desktop logout, Ctrl-C) end a run as a quit does: while a host runs, their handler
// only records the signal, and the host leaves its loop after the frame and shuts the World down (quit
// hooks, saves). The previous handlers come back when the host returns. The program holds one from its
// start, so a signal that arrives while the game is being set up ends the run after its first frame.
#include <csignal>

namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal received since the outermost of these was installed, or 0.
    int received() const;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace engine
