// Base of the game's data hub: fixes the save file's name, offers typed load and save of that
// one file and carries the hub's load and save switches.
#pragma once

#include <memory>
#include <string>

#include "Base/FileData.h"
#include "engine/core/Behaviour.h"

namespace Base {

class DataManagerBase : public engine::Behaviour {
public:
    // Deletes every preference key, then the save file.
    void Reset();

    static const std::string& SaveFileName() { return SAVEFILE; }

protected:
    // Creation step: the save file is named after the application identifier.
    void OnCreate() override;

    template <engine::nrbf::Record T>
    std::shared_ptr<T> Load() {
        return FileData::Load<T>(SAVEFILE);
    }

    template <engine::nrbf::Record T>
    SaveResult Save(const std::shared_ptr<T>& saveData, const FileData::ErrorCallback& onError = {}) {
        return FileData::Save<T>(SAVEFILE, saveData, onError);
    }

    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;

    static std::string SAVEFILE;
};

}  // namespace Base
