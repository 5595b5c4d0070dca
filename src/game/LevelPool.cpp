/*
 * Creates task objects on demand and keeps one per task in levelGoes, which Get fills, HideAll
 * switches off and DoneLevel empties one entry at a time. Get does not reactivate a hidden object;
 * that is left to the caller.
 */
#include "game/LevelPool.h"

#include "engine/core/Engine.h"

engine::Ref<Level> LevelPool::Get(E_Level eLevel) {
    auto it = levelGoes.find(eLevel);
    if (it != levelGoes.end())
        return engine::Ref<Level>(it->second->GetComponent<Level>());
    for (const LevelPair& pair : levelPairs) {
        if (pair.eLevel != eLevel)
            continue;
        engine::SceneObject& go = engine::Instantiate(pair.pf);
        levelGoes[eLevel] = &go;
        return engine::Ref<Level>(go.GetComponent<Level>());
    }
    return {};
}

void LevelPool::HideAll() {
    for (auto& [level, go] : levelGoes)
        if (go)
            go->SetActive(false);
}

void LevelPool::DoneLevel(E_Level e_Level) {
    auto it = levelGoes.find(e_Level);
    if (it == levelGoes.end())
        return;
    engine::Destroy(it->second);
    // Without this the next Get would use the destroyed object instead of making a new one.
    levelGoes.erase(it);
}

engine::Ref<engine::SceneObject> LevelPool::Find(E_Level eLevel) const {
    auto it = levelGoes.find(eLevel);
    return it == levelGoes.end() ? engine::Ref<engine::SceneObject>{} : it->second;
}
