#include "engine/host/QuitSignals.h"

namespace engine {

namespace {
volatile std::sig_atomic_t g_received = 0;
int g_depth = 0;  // a host's handlers inside the program's own keep what arrived before them

extern "C" void RecordQuitSignal(int signal) {
    g_received = signal;
}
}  // namespace

QuitSignals::QuitSignals() {
    ++g_depth;
    struct sigaction action {};
    action.sa_handler = RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    if (--g_depth == 0)
        g_received = 0;
}

int QuitSignals::received() const {
    return g_received;
}

}  // namespace engine
