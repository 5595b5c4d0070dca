#pragma once
// A private Xvfb server for running the window where there is no desktop (tests, benchmarks, CI).

#include <memory>
#include <string>

namespace engine {

class VirtualDisplay {
public:
    // Starts Xvfb on a free display number and points DISPLAY at it; null, with the reason in `error`,
    // when no X server can be started.
    static std::unique_ptr<VirtualDisplay> Start(int width, int height, std::string* error = nullptr);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }  // ":N"

private:
    VirtualDisplay(int pid, std::string name, std::string previous, bool hadPrevious);
    int pid_;
    std::string name_;
    std::string previous_;
    bool hadPrevious_;
};

}  // namespace engine
