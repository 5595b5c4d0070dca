// A small level stage for the drag props: main camera, event bus, sound manager, star bursts, a recorder
// of the posted clicks, and helpers to lay out colliders and markers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../game/SoundFixture.h"
#include "data/EventDispatcher.h"
#include "data/EventDispatcherExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TestWorld.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"
#include "game/C_Target.h"

// Records every OnClick text posted on the bus.
class ClickRecorder : public engine::Behaviour {
public:
    std::vector<std::string> texts;
    void OnEnable() override {
        Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::OnClick,
                                                         engine::Bind(this, &ClickRecorder::OnClick));
    }
    void OnDisable() override {
        Base::EventDispatcherExtension::RemoveListener(this, Base::EventID::OnClick,
                                                       engine::Bind(this, &ClickRecorder::OnClick));
    }
    void OnClick(engine::Component*, std::any param) {
        if (auto* s = std::any_cast<std::string>(&param))
            texts.push_back(*s);
    }
};

class DragFixture : public SoundFixture {
protected:
    ClickRecorder* clicks = nullptr;

    void SetUp() override {
        MakeMainCamera({0.0f, 0.0f, -10.0f}, 5.0f);
        Make("Bus").AddComponent<Base::EventDispatcher>();
        MakeStartedManager();
        MakeParticles();
        clicks = &Make("Clicks").AddComponent<ClickRecorder>();
    }

    void MakeParticles() {
        engine::SceneObject& root = Make("Particles");
        C_Particle& p = root.AddComponent<C_Particle>();
        for (int i = 0; i < C_Particle::kSystems; ++i)
            p.mh_particleStar[static_cast<std::size_t>(i)] = engine::Ref<engine::ParticleSystem>(
                root.CreateChild("Star" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
        p.f_Init();
    }

    // A named collider of size (w, h) at a world position.
    engine::SceneObject& Wall(const std::string& name, engine::Vector3 at, engine::Vector2 size) {
        engine::SceneObject& o = Make(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {size.x, size.y, 0.2f};
        return o;
    }

    // A marker whose drop positions are world points (its parent stands at the origin).
    C_Target& Marker(const std::vector<engine::Vector3>& positions) {
        engine::SceneObject& root = Make("Marker");
        engine::SceneObject& spot = root.CreateChild("Spot");
        C_Target& t = root.AddComponent<C_Target>();
        t.mh_target = engine::Ref<engine::SceneObject>(spot);
        t.mh_spriteRenderer =
            engine::Ref<engine::SpriteRenderer>(spot.AddComponent<engine::SpriteRenderer>());
        t.pos = positions;
        return t;
    }

    // The name of the clip last started on the task channels.
    std::vector<std::string> LevelSounds() const {
        std::vector<std::string> out;
        for (auto* c : {sound->mh_LevelsSaundClick_0.get(), sound->mh_LevelsSaundClick_1.get()})
            if (c->isPlaying() && c->clip())
                out.push_back(c->clip()->name);
        return out;
    }
};
