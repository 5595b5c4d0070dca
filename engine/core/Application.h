#pragma once
// What the game asks of the platform: identity, version, platform, folders, reachability, frame rate,
// opening links and quitting.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class World;

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    explicit Application(World& world);

    const std::string& identifier() const;
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    // The desktop folder (screenshots): $XDG_DESKTOP_DIR, else ~/Desktop.
    std::filesystem::path desktopPath;

    bool isPlaying() const { return true; }
    bool isMobilePlatform() const { return platform != RuntimePlatform::LinuxPlayer; }
    const std::filesystem::path& persistentDataPath() const;
    // A random identifier of this installation (32 hexadecimal digits), made on first use and kept in the
    // persistent data folder ("device_id"), so it stays the same from run to run.
    const std::string& deviceUniqueIdentifier();

    // Opens only http and https links: recorded in openedUrls and, when a window runs (handToDesktop),
    // passed to the desktop's opener as one argument (no shell). Other links are refused with a warning.
    bool OpenURL(const std::string& url);
    std::vector<std::string> openedUrls;
    bool handToDesktop = false;

    // Asks the host to end the game after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    World& world_;
    bool quitRequested_ = false;
    std::string deviceId_;
};

}  // namespace engine
