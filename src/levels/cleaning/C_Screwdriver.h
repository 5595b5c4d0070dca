// The stairs screwdriver: carried over a bolt it glides onto it, and the bolt turns on every frame in which
// the held pointer moves along both axes over the collider tagged "Dishes"; it stays taken up after each
// bolt.
#pragma once

#include "engine/math/Vector3.h"
#include "levels/cleaning/StairsTool.h"

class C_Hammer;

class C_Screwdriver : public StairsTool {
public:
    engine::Ref<C_Hammer> c_hammer;
    std::vector<engine::Ref<engine::Transform>> mh_rays;  // origins of its ray test, in order
    engine::Curve ac_usedX;  // world x and y of the glide onto a bolt; both keys rewritten before each use
    engine::Curve ac_usedY;
    engine::Vector3 _posTarget;  // not read
    bool _used = false;          // on a bolt, turning it
    engine::Vector3 _pos;        // not read
    engine::Vector3 pos_0;       // the pointer's world position at the last turning check; never reset

    void OnUpdate() override;

    // Parked and reset.
    void StartGame();
    // The bolt is in.
    void RemuveMark(engine::Ref<C_MarkTarget> mark);

    static constexpr float kGlideSpeed = 3.0f;
    static constexpr int kLoopScrew = 9;

protected:
    StairsTool& other() const override;
    engine::Vector3 parkedAt() const override { return {15.5f, 1.5f, 0.0f}; }
    void OnReturnStart() override;

private:
    void Carry();
    void Turn();
    void ApplyGlide(float step);
    engine::Routine IEUsed();
};
