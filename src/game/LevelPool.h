// Makes each task's object from its template on first use and keeps it for later entries.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/E_Level.h"
#include "game/LevelsManagerBase.h"

struct LevelPair {
    E_Level eLevel = E_Level::start;
    std::shared_ptr<engine::Template> pf;  // the task's object template; its root carries `Level`
};

class LevelPool : public engine::Behaviour {
public:
    std::vector<LevelPair> levelPairs;

    engine::Ref<Level> Get(E_Level eLevel);
    void HideAll();
    void DoneLevel(E_Level e_Level);

    // The live object of a task, or null while it is not pooled.
    engine::Ref<engine::SceneObject> Find(E_Level eLevel) const;

private:
    std::map<E_Level, engine::Ref<engine::SceneObject>> levelGoes;
};
