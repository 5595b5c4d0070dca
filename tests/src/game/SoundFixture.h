// A gameplay sound manager with its five channels and every clip registered, for tests.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"
#include "game/C_SaundMananger.h"

class SoundFixture : public engine::testing::TestWorld {
protected:
    C_SaundMananger* sound = nullptr;

    static void RegisterClip(const std::string& path, float length) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = path.substr(path.find_last_of('/') + 1);
        clip->length = length;
        engine::world().resources().Register<engine::AudioClip>(path, clip);
    }
    static void RegisterAllClips() {
        for (const auto& p : C_SaundMananger::BgPaths()) RegisterClip(p, 30.0f);
        for (const auto& p : C_SaundMananger::ClickPaths()) RegisterClip(p, 0.25f);
        for (const auto& p : C_SaundMananger::LevelClickPaths()) RegisterClip(p, 0.5f);
        for (const auto& p : C_SaundMananger::LevelLongPaths()) RegisterClip(p, 2.0f);
    }
    // The manager and its channels, not yet started (f_Init is the caller's).
    C_SaundMananger& MakeManager() {
        engine::SceneObject& root = Make("Sound");
        C_SaundMananger& s = root.AddComponent<C_SaundMananger>();
        auto channel = [&root](const char* name, bool loop) {
            engine::AudioSource& a = root.CreateChild(name).AddComponent<engine::AudioSource>();
            a.SetLoop(loop);
            return engine::Ref<engine::AudioSource>(a);
        };
        s.mh_bgSaund = channel("Music", true);
        s.mh_bgSaund->SetVolume(0.0f);  // the scene starts the music silent and fades it in
        s.mh_clickSaund = channel("Click", false);
        s.mh_LevelsSaundClick_0 = channel("Level0", false);
        s.mh_LevelsSaundClick_1 = channel("Level1", false);
        s.mh_LevelsSaundLong_0 = channel("Long", true);
        sound = &s;
        return s;
    }
    C_SaundMananger& MakeStartedManager() {
        RegisterAllClips();
        C_SaundMananger& s = MakeManager();
        s.f_Init();
        return s;
    }
    // Runs frames until the music change started by f_Init has ended.
    void SettleMusic() {
        ASSERT_TRUE(RunUntil([this] { return sound->mh_bgSaund->volume() >= 1.0f; }));
        RunFrame();
    }
};
