/*
 * Names the save file after the application identifier; before OnCreate runs, Reset and
 * SaveFileName use the initial "game".
 */
#include "Base/DataManagerBase.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"

namespace Base {

std::string DataManagerBase::SAVEFILE = "game";

void DataManagerBase::OnCreate() {
    SAVEFILE = engine::application().identifier();
}

void DataManagerBase::Reset() {
    engine::prefs().DeleteAll();
    FileData::Delete(SAVEFILE);
}

}  // namespace Base
