#pragma once
// Developer screenshots: the main camera rendered at a multiple of its size into PNG files named
// "SS-yyyy.MM.dd.HH.mm.ss.png", in the data or desktop folder, or one file per object of a capture list.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/raster/Image.h"

namespace Base {

class CameraTakeScreenShot : public engine::Behaviour {
public:
    int UpScale = 4;
    engine::Ref<engine::Camera> cameraMain;
    std::vector<engine::Ref<engine::SceneObject>> objects;

    // The camera alone at UpScale times the screen's pixel size.
    engine::Image Screenshot();
    // Written into the desktop folder; the path, or empty when it could not be written.
    std::filesystem::path SaveScreenshot(const std::string& fileName = "");
    // The same in the persistent data folder.
    std::filesystem::path SaveScreenshotToPersistentData(const std::string& fileName = "");
    // The whole screen (cameras and UI) into the desktop folder.
    std::filesystem::path CaptureScreenshot();
    void SaveAllScreenshot();
    engine::Routine DOTakeAllScreenshot();

    // "SS-" + the local time as "yyyy.MM.dd.HH.mm.ss" + ".png" when fileName is empty.
    static std::string FileNameOr(const std::string& fileName);

private:
    std::filesystem::path SaveInto(const std::filesystem::path& folder, const std::string& fileName);
};

}  // namespace Base
