/*
 * Bursts the star systems in two ways: all together at one point, or as a timed show that walks a
 * table of beats and scatters the systems at random places. The static entry points go through the
 * singleton, so f_Init has to run before them. The show runs as a routine on that singleton, which
 * is why f_DoneWork can end it by stopping the object's routines.
 */
#include "game/C_Particle.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/C_SaundMananger.h"
#include "game/SoundDefine.h"

namespace {

// One beat of the star show: a wait of 1/speed seconds, then a burst of systems [first, last], maybe with
// the level-done sound, and on the last beat the long sound stops.
struct Beat {
    float speed;
    int first;
    int last;
    bool levelDoneSound;
    bool stopLongSound;
};

// The beats alternate between systems 0-1 and 2-4. The waits add up to 0.2 + 0.2 + 0.5 + 0.5 +
// 0.17 + 0.17 + 0.5 + 0.5, about 2.7 seconds.
constexpr std::array<Beat, 8> kShow = {{
    {5.0f, 0, 1, true, false},
    {5.0f, 2, 4, false, false},
    {2.0f, 0, 1, false, false},
    {2.0f, 2, 4, true, false},
    {6.0f, 0, 1, false, false},
    {6.0f, 2, 4, false, false},
    {2.0f, 0, 1, true, false},
    {2.0f, 2, 4, false, true},
}};

}  // namespace

void C_Particle::f_Init() {
    if (!mc_thic)
        mc_thic = engine::Ref<C_Particle>(this);
}

void C_Particle::f_ActivParticle(engine::Vector3 pos, float zStep) {
    C_Particle& self = *mc_thic;
    const engine::Vector3 at{pos.x, pos.y, pos.z + zStep};
    for (auto& system : self.mh_particleStar) {
        system->transform().SetPosition(at);
        system->Play();
    }
    C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::Magic_7));
}

void C_Particle::f_NextLevel() {
    mc_thic->StartRoutine("IENextLevel", mc_thic->IENextLevel());
}

void C_Particle::f_DoneWork() {
    mc_thic->StopAllRoutines();
}

// Both ends are inclusive and index the array unchecked, so last must stay below kSystems.
void C_Particle::Burst(int first, int last) {
    for (int i = first; i <= last; ++i) {
        engine::ParticleSystem& system = *mh_particleStar[static_cast<std::size_t>(i)];
        const float x = engine::random().Range(-kShowHalfWidth, kShowHalfWidth);
        const float y = engine::random().Range(-kShowHalfHeight, kShowHalfHeight);
        system.transform().SetPosition({x, y, kShowZ});
        system.Play();
    }
}

engine::Routine C_Particle::IENextLevel() {
    for (const Beat& beat : kShow) {
        _step = 0.0f;
        while (_step < 1.0f) {
            // At speed 5 and 0.02 seconds a frame this adds 0.1, so the beat waits about ten
            // frames.
            _step += engine::time().delta * beat.speed;
            co_await engine::NextFrame{};
        }
        if (beat.levelDoneSound)
            C_SaundMananger::f_SaundLevelClick(Slot(SoundDefine::LevelDone));
        Burst(beat.first, beat.last);
        if (beat.stopLongSound)
            C_SaundMananger::f_SaundLongDone();
    }
}
