// The stairs hammer: carried over a nail it drives it with blows at a steady beat, the pointer no longer
// read, until the nail is in; then it returns, or follows on to the next nail while the button is held.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "levels/cleaning/StairsTool.h"

class C_Screwdriver;

class C_Hammer : public StairsTool {
public:
    engine::Ref<C_Screwdriver> c_screwdriver;
    engine::Ref<engine::Transform> mh_ray;                         // centre of the five rays
    engine::Ref<engine::Transform> mh_molotok;                     // the head, which grows between blows
    engine::Ref<engine::SpriteRenderer> mh_molotokSpriteRenderer;  // the blow flash
    std::vector<std::shared_ptr<const engine::Sprite>>
        ms_molotokSprite;          // flashes; their number sets the beat
    engine::Vector3 _newPos;       // world position of the nail being driven
    bool _usedInstrument = false;  // driving a nail
    float _time = 0.0f;            // the blow clock
    engine::Ref<engine::BoxCollider> boxCollider;

    void OnCreate() override;
    void OnUpdate() override;

    // Parked and reset.
    void StartGame();
    // The nail is in.
    void f_DoneWork();
    void RemuveMark(engine::Ref<C_MarkTarget> mark);

    static constexpr float kClockSpeed = 4.0f;
    static constexpr float kHeadGrowth = 0.5f;
    static constexpr float kSlide = 8.0f;
    static constexpr float kBelowNail = 0.4f;
    static constexpr int kLoopHammer = 8;

protected:
    StairsTool& other() const override;
    engine::Vector3 parkedAt() const override { return {15.5f, 1.8f, 0.0f}; }
    void OnTakenUp() override { _time = 0.0f; }

private:
    void Carry();
    void Drive();
    void Rest();
};
