// A bare stage for one wash-and-wipe level: camera, event bus, sound, stars and hint arrows, and the level
// made from its authored template and started, played with the pointer driver.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/testing/Finger.h"
#include "game/E_Level.h"
#include "levels/cleaning/WashBubble.h"
#include "levels/cleaning/WashManager.h"
#include "levels/cleaning/WashingTool.h"
#include "levels/cleaning/WipingRag.h"

class WashStage {
public:
    explicit WashStage(engine::World& world);

    // Makes the level from its template and starts it (as the screen switch would).
    void Load(E_Level level);
    // A later entry of the same pooled object: hidden (its routines end), shown and started again.
    void Reenter();

    WashManager& manager() const { return *manager_; }
    WashingTool& tool() const { return *tool_; }
    WipingRag& rag() const { return *rag_; }
    WashBubble& bubble(int i) const;
    int poolSize() const { return static_cast<int>(tool_->c_buble.size()); }
    engine::Vector3 mud(int i) const;
    float barSize() const;
    float barFull() const;

    void Run(int frames);
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Runs until the washing tool (or the rag) has slid in and answers the pointer.
    void WaitToolReady();
    void WaitRagReady();

    // Presses on a tool and moves onto a world point: that move is the first drag frame there.
    void GrabTo(const SlidingTool& tool, engine::Vector3 to);

    // OnClick names posted on the bus, in order.
    std::vector<std::string> clicks;

    engine::testing::Finger finger;

private:
    engine::World& world_;
    engine::SceneObject* level_ = nullptr;
    WashManager* manager_ = nullptr;
    WashingTool* tool_ = nullptr;
    WipingRag* rag_ = nullptr;
};
