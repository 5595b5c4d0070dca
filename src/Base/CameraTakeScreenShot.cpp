/*
 * Renders a camera or the whole screen into PNG files under the desktop or persistent data folder.
 * The two save methods share SaveInto, which settles the name, creates the folder and writes what
 * Screenshot renders, while CaptureScreenshot passes the world to the engine instead. The routine
 * for the object list shows one object at a time and saves a file named after it.
 */
#include "Base/CameraTakeScreenShot.h"

#include <chrono>
#include <cstdio>

#include "Base/DateTimeConverter.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/raster/Png.h"

namespace Base {

std::string CameraTakeScreenShot::FileNameOr(const std::string& fileName) {
    if (!fileName.empty())
        return fileName;
    using namespace std::chrono;
    const auto now = DateTimeConverter::Now();
    // Flooring to whole days splits the date from the time of day. 5 March 2024, 07:08:09 gives
    // "SS-2024.03.05.07.08.09.png"; the zero padding makes names sort by time.
    const auto day = floor<days>(now);
    const year_month_day ymd{day};
    const hh_mm_ss time{now - day};
    char text[64];
    std::snprintf(text, sizeof text, "SS-%04d.%02u.%02u.%02d.%02d.%02d.png", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

engine::Image CameraTakeScreenShot::Screenshot() {
    // An assigned cameraMain takes precedence over the engine's main camera.
    engine::Camera* camera = cameraMain ? cameraMain.get() : engine::Camera::main();
    if (!camera) {
        engine::Log::Error("Screenshot: no camera");
        return {};
    }
    const engine::Screen& screen = engine::screen();
    // Both sides are scaled: at UpScale 4 a 1920x1080 screen gives 7680x4320, 16 times the pixels.
    return engine::RenderCamera(*camera, screen.width() * UpScale, screen.height() * UpScale);
}

std::filesystem::path CameraTakeScreenShot::SaveInto(const std::filesystem::path& folder,
                                                     const std::string& fileName) {
    const std::filesystem::path path = folder / FileNameOr(fileName);
    std::error_code ec;
    // The error_code overload reports failure without throwing; a folder that cannot be created
    // shows up as a failed write below.
    std::filesystem::create_directories(folder, ec);
    if (!engine::WritePng(Screenshot(), path)) {
        engine::Log::Error("Screenshot not written: " + path.string());
        return {};
    }
    return path;
}

std::filesystem::path CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) {
    return SaveInto(engine::application().desktopPath, fileName);
}

std::filesystem::path CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) {
    return SaveInto(engine::application().persistentDataPath(), fileName);
}

std::filesystem::path CameraTakeScreenShot::CaptureScreenshot() {
    const std::filesystem::path folder = engine::application().desktopPath;
    const std::filesystem::path path = folder / FileNameOr("");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!engine::WriteScreenshot(engine::world(), path))
        engine::Log::Error("Screenshot not written: " + path.string());
    return path;
}

void CameraTakeScreenShot::SaveAllScreenshot() {
    StartRoutine(DOTakeAllScreenshot());
}

engine::Routine CameraTakeScreenShot::DOTakeAllScreenshot() {
    for (size_t i = 0; i < objects.size(); ++i) {
        // Exactly the object at i is switched on: with three objects and i = 1, the states become
        // off, on, off. Null entries are skipped.
        for (size_t k = 0; k < objects.size(); ++k) {
            if (objects[k])
                objects[k]->SetActive(k == i);
        }
        // The wait lets a frame pass with the new active states before the picture is taken.
        co_await engine::EndOfFrame{};
        if (objects[i])
            SaveScreenshot(objects[i]->name() + ".png");
        co_await engine::EndOfFrame{};
    }
}

}  // namespace Base
