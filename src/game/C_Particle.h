// The star bursts that reward a placed prop or a cleaned spot, and the longer star show of a finished room.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

class C_Particle : public engine::Behaviour {
public:
    static constexpr int kSystems = 5;
    std::array<engine::Ref<engine::ParticleSystem>, kSystems> mh_particleStar;
    static inline engine::Ref<C_Particle> mc_thic;
    float _step = 0.0f;  // wait counter of the star show, shared by overlapping shows

    void f_Init();
    // All five systems burst at pos + (0, 0, zStep), with the magic sound.
    static void f_ActivParticle(engine::Vector3 pos, float zStep);
    static void f_NextLevel();
    // Ends every running star show; emitted particles play out.
    static void f_DoneWork();

    static constexpr float kShowZ = -5.0f;
    static constexpr float kShowHalfWidth = 0.8f;
    static constexpr float kShowHalfHeight = 0.5f;

private:
    void Burst(int first, int last);
    engine::Routine IENextLevel();
};
