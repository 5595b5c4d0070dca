// Plays the gameplay scene's sounds: music with a cross-fade, menu clicks, task one-shots on two channels
// and one long task sound; every operation is static and acts on the singleton.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/SoundDefine.h"

class C_SaundMananger : public engine::Behaviour {
public:
    static constexpr int kBgSlots = 4;
    static constexpr int kClickSlots = 2;
    static constexpr int kLevelClickSlots = kSoundDefineCount;
    static constexpr int kLevelLongSlots = 11;

    // Resource paths of the four slot tables.
    static const std::array<std::string, kBgSlots>& BgPaths();
    static const std::array<std::string, kClickSlots>& ClickPaths();
    static const std::array<std::string, kLevelClickSlots>& LevelClickPaths();
    static const std::array<std::string, kLevelLongSlots>& LevelLongPaths();
    // All 42 paths: music, menu clicks, task one-shots, long sounds.
    static std::vector<std::string> AllClipPaths();

    engine::Ref<engine::AudioSource> mh_bgSaund;
    engine::Ref<engine::AudioSource> mh_clickSaund;
    engine::Ref<engine::AudioSource> mh_LevelsSaundClick_0;
    engine::Ref<engine::AudioSource> mh_LevelsSaundClick_1;
    engine::Ref<engine::AudioSource> mh_LevelsSaundLong_0;

    static inline engine::Ref<C_SaundMananger> mc_this;

    std::array<std::shared_ptr<const engine::AudioClip>, kBgSlots> m_bgClip{};
    std::array<std::shared_ptr<const engine::AudioClip>, kClickSlots> m_clickClip{};
    std::array<std::shared_ptr<const engine::AudioClip>, kLevelClickSlots> m_levelsClickClip{};
    std::array<std::shared_ptr<const engine::AudioClip>, kLevelLongSlots> m_levelsLongClip{};
    int _idBgSaund = 0;

    // Becomes the singleton when none is set, loads the slot tables, then music slot 0.
    void f_Init();

    static void f_BGSaund(int _id);
    static void RestartMusic();
    static void StopMusic();
    static void f_ClickSaund(int _id);
    static void f_SaundLevelClick(int _id);
    static void f_SaundClickDone();
    static void f_SaundLevelLong(int _id, float _volume);
    static void f_SaundLongDone();

    static constexpr float kFadeFloor = 0.3f;
    static constexpr float kFadeDownRate = 0.8f;
    static constexpr float kFadeUpRate = 0.9f;

private:
    static C_SaundMananger& Self();
    engine::Routine IEReloadedSaund();
};
