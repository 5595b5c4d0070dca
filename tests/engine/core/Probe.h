#pragma once
// A behaviour that records its hooks into a shared journal, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public engine::Behaviour {
public:
    std::string tagName = "p";
    void Note(const std::string& what) { Journal().push_back(tagName + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

}  // namespace enginetest
