/*
 * It builds the surroundings a wash level needs, then loads the level and plays it by stepping the
 * world and moving a simulated finger. The constructor must come first, then Load, which finds the
 * manager, tool and rag that the accessors and waiting helpers dereference. From there a test
 * usually waits for a tool, grabs it over a target and reads counts, bar lengths and recorded
 * clicks.
 */
#include "WashStage.h"

#include <any>
#include <memory>

#include "data/EventDispatcher.h"
#include "data/EventDispatcherExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/C_Arrows.h"
#include "game/C_Particle.h"
#include "game/C_SaundMananger.h"
#include "game/LevelsManagerBase.h"
#include "scenes/levels/WashLevels.h"

namespace {

// Records the names of OnClick posts.
class ClickLog : public engine::Behaviour {
public:
    // Points at the stage's own list, so it must be set before the first click is posted, and the
    // stage must outlive the last one.
    std::vector<std::string>* names = nullptr;
    void OnEnable() override {
        Base::EventDispatcherExtension::RegisterListener(this, Base::EventID::OnClick,
                                                         engine::Bind(this, &ClickLog::OnClick));
    }
    // The cast throws on a parameter that isn't a std::string, so a click posted with another type
    // doesn't go unnoticed.
    void OnClick(engine::Component*, std::any param) { names->push_back(std::any_cast<std::string>(param)); }
};

void RegisterClips() {
    auto add = [](const std::string& path, float length) {
        auto clip = std::make_shared<engine::AudioClip>();
        // "a/b/c" gives "c". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
        clip->name = path.substr(path.find_last_of('/') + 1);
        clip->length = length;
        engine::world().resources().Register<engine::AudioClip>(path, clip);
    };
    for (const auto& p : C_SaundMananger::LevelClickPaths()) add(p, 0.5f);
    for (const auto& p : C_SaundMananger::LevelLongPaths()) add(p, 2.0f);
}

}  // namespace

WashStage::WashStage(engine::World& world) : finger(world), world_(world) {
    engine::SceneObject& cam = engine::CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>().orthographicSize = 5.0f;

    // The bus comes before the click log, which registers with it when enabled.
    engine::CreateObject("Bus").AddComponent<Base::EventDispatcher>();
    engine::CreateObject("Clicks").AddComponent<ClickLog>().names = &clicks;

    RegisterClips();
    engine::SceneObject& sound = engine::CreateObject("Sound");
    auto& s = sound.AddComponent<C_SaundMananger>();
    auto channel = [&sound](const char* name, bool loop) {
        auto& a = sound.CreateChild(name).AddComponent<engine::AudioSource>();
        a.SetLoop(loop);
        return engine::Ref<engine::AudioSource>(a);
    };
    s.mh_bgSaund = channel("Music", true);
    s.mh_clickSaund = channel("Click", false);
    s.mh_LevelsSaundClick_0 = channel("Level0", false);
    s.mh_LevelsSaundClick_1 = channel("Level1", false);
    s.mh_LevelsSaundLong_0 = channel("Long", true);
    s.f_Init();

    engine::SceneObject& stars = engine::CreateObject("Particles");
    auto& particle = stars.AddComponent<C_Particle>();
    for (int i = 0; i < C_Particle::kSystems; ++i)
        particle.mh_particleStar[static_cast<size_t>(i)] =
            &stars.CreateChild("Star" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
    particle.f_Init();

    engine::SceneObject& arrows = engine::CreateObject("Arrows");
    engine::SceneObject& park = arrows.CreateChild("Park");
    auto& a = arrows.AddComponent<C_Arrows>();
    a.mh_parentStart = &park.transform();
    a.mh_arrow.push_back(&park.CreateChild("Arrow").transform());
}

// Any level other than the window gets the mirror's template. The cast needs a level whose manager
// is a WashManager, and StartGame runs last, once the pointers are found.
void WashStage::Load(E_Level level) {
    auto tmpl = level == E_Level::window ? scenes::WindowLevelTemplate() : scenes::MirrorLevelTemplate();
    level_ = &engine::Instantiate(tmpl);
    manager_ = dynamic_cast<WashManager*>(level_->GetComponent<Level>()->mananger.get());
    for (auto* t : level_->GetComponentsInChildren<WashingTool>()) tool_ = t;
    for (auto* r : level_->GetComponentsInChildren<WipingRag>()) rag_ = r;
    manager_->StartGame();
}

// The same object is used again, so the stored pointers stay valid and a test's changes to it,
// such as a shorter _mudPos, reach the new entry.
void WashStage::Reenter() {
    level_->SetActive(false);
    level_->SetActive(true);
    manager_->StartGame();
}

// An index outside the pool throws instead of reading past its end.
WashBubble& WashStage::bubble(int i) const {
    return *tool_->c_buble.at(static_cast<size_t>(i));
}

engine::Vector3 WashStage::mud(int i) const {
    return manager_->mh_mud.at(static_cast<size_t>(i))->transform().position();
}

// A length in the same units as barFull, so tests compare it with a share of that: 3 of 25 bubbles
// is 0.12 * barFull().
float WashStage::barSize() const {
    return tool_->processBar->size();
}

float WashStage::barFull() const {
    return tool_->processBar->firstSize;
}

void WashStage::Run(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step();
}

// The condition is checked before each step, so one that already holds costs no frame, and once
// more after the last step.
bool WashStage::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        world_.Step();
    }
    return condition();
}

// The result is dropped, so a tool still inactive after 600 frames shows only in the caller's own
// checks.
void WashStage::WaitToolReady() {
    RunUntil([this] { return tool_->_activ; });
}

void WashStage::WaitRagReady() {
    RunUntil([this] { return rag_->_activ; });
}

// The press lands where the tool is now, so wait until it is ready first. The finger stays down
// afterwards, and Hold or MoveToWorld carries the drag on until Release.
void WashStage::GrabTo(const SlidingTool& tool, engine::Vector3 to) {
    finger.PressAt(tool.transform().position());
    finger.MoveToWorld(to);
}
