/*
 * Maps small integer ids to clips through four fixed path tables and plays them on separate audio
 * sources. f_Init fills the clip tables once, and the play calls then only index them, so it has
 * to run first. The player's Music switch gates the start of music and the Sound switch gates the
 * effects; both are read at the moment of the call. Music changes go through one routine that
 * fades down, swaps the clip and fades up again.
 */
#include "game/C_SaundMananger.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/PlayerData.h"

const std::array<std::string, C_SaundMananger::kBgSlots>& C_SaundMananger::BgPaths() {
    static const std::array<std::string, kBgSlots> paths = {"Saund/BG/Meny", "Saund/BG/Kitchen",
                                                            "Saund/BG/Room", "Saund/BG/Cabinet"};
    return paths;
}

const std::array<std::string, C_SaundMananger::kClickSlots>& C_SaundMananger::ClickPaths() {
    static const std::array<std::string, kClickSlots> paths = {"Saund/Meny/ButtonPlay",
                                                               "Saund/Meny/ButtonQuit"};
    return paths;
}

// The position in this table is the id that callers pass, such as Slot(SoundDefine::LevelDone), so
// the order here and the enum must change together. A missing entry would still compile and leave
// an empty path at the end.
const std::array<std::string, C_SaundMananger::kLevelClickSlots>& C_SaundMananger::LevelClickPaths() {
    static const std::array<std::string, kLevelClickSlots> paths = {
        "Saund/Kitchen/Dishes/Wisp",
        "Saund/Kitchen/Dishes/SoapingDone",
        "Saund/Kitchen/Dishes/DishesClear",
        "Saund/Kitchen/Dishes/Krane",
        "Saund/Kitchen/Dishes/DishesDone",
        "Saund/OtherSaund/LevelDone",
        "Saund/OtherSaund/TakeItems",
        "Saund/OtherSaund/Magic_7",
        "Saund/Kitchen/Dishes/Dishes_1/Take",
        "Saund/Kitchen/Dishes/Dishes_1/Drop",
        "Saund/Kitchen/Stove/Pots",
        "Saund/Kitchen/Fridge/Take",
        "Saund/Kitchen/Fridge/Drop",
        "Saund/Room/TV/Saund",
        "Saund/OtherSaund/WrongItem",
        "Saund/Room/Shoes/Drop",
        "Saund/OtherSaund/ReturnItem",
        "Saund/Cabinet/Trash/DropTrash",
        "Saund/Bedroom/Bed/Blanket",
        "Saund/Loft/Stairs/Nail",
        "Saund/Loft/Table/OpenCap",
        "Saund/Kitchen/Dishes/Krane\u0421lose",  // Cyrillic Es, as the clip is named
        "Saund/Kitchen/Dishes/Dishes_1/DropSpoon",
        "Saund/OtherSaund/Move",
        "Saund/Loft/Table/CloseCap",
    };
    return paths;
}

const std::array<std::string, C_SaundMananger::kLevelLongSlots>& C_SaundMananger::LevelLongPaths() {
    static const std::array<std::string, kLevelLongSlots> paths = {
        "Saund/Kitchen/Dishes/Soaping",  "Saund/Kitchen/Dishes/Water",    "Saund/Kitchen/Table/Rub",
        "Saund/Room/Window/Reg",         "Saund/Room/Window/Washing",     "Saund/Bedroom/Floor/Vacuum",
        "Saund/Loft/Cleaning/ClearDusd", "Saund/Loft/Cleaning/ClearFlor", "Saund/Loft/Stairs/Hammer",
        "Saund/Loft/Stairs/Screwdriver", "Saund/OtherSaund/Bird",
    };
    return paths;
}

// The order is fixed by the four inserts: 4 music paths, 2 menu clicks, 25 one-shots and 11 long
// sounds, so the one-shots start at index 6.
std::vector<std::string> C_SaundMananger::AllClipPaths() {
    std::vector<std::string> all(BgPaths().begin(), BgPaths().end());
    all.insert(all.end(), ClickPaths().begin(), ClickPaths().end());
    all.insert(all.end(), LevelClickPaths().begin(), LevelClickPaths().end());
    all.insert(all.end(), LevelLongPaths().begin(), LevelLongPaths().end());
    return all;
}

namespace {
// N is deduced from both arguments, so a clip table paired with a path table of another length
// does not compile.
template <std::size_t N>
void LoadSlots(std::array<std::shared_ptr<const engine::AudioClip>, N>& slots,
               const std::array<std::string, N>& paths) {
    for (std::size_t i = 0; i < N; ++i) slots[i] = engine::Resources::Load<engine::AudioClip>(paths[i]);
}
}  // namespace

C_SaundMananger& C_SaundMananger::Self() {
    return *mc_this;
}

void C_SaundMananger::f_Init() {
    if (!mc_this)
        mc_this = engine::Ref<C_SaundMananger>(this);
    LoadSlots(m_bgClip, BgPaths());
    LoadSlots(m_clickClip, ClickPaths());
    LoadSlots(m_levelsClickClip, LevelClickPaths());
    LoadSlots(m_levelsLongClip, LevelLongPaths());
    // Has to come last: it needs the singleton, and the routine it may start takes its clip from
    // the table loaded above.
    f_BGSaund(0);
}

void C_SaundMananger::f_BGSaund(int _id) {
    C_SaundMananger& self = Self();
    // Stored even while music is off, so that RestartMusic later starts the track that belongs to
    // the current place.
    self._idBgSaund = _id;
    if (PlayerData::Music())
        self.StartRoutine("IEReloadedSaund", self.IEReloadedSaund());
}

void C_SaundMananger::RestartMusic() {
    if (!PlayerData::Music())
        return;
    C_SaundMananger& self = Self();
    self.StartRoutine("IEReloadedSaund", self.IEReloadedSaund());
}

void C_SaundMananger::StopMusic() {
    Self().mh_bgSaund->Stop();
}

void C_SaundMananger::f_ClickSaund(int _id) {
    if (!PlayerData::Sound())
        return;
    C_SaundMananger& self = Self();
    // at() throws on an id outside the table; a negative id turns into a huge index and throws as
    // well.
    self.mh_clickSaund->SetClip(self.m_clickClip.at(static_cast<std::size_t>(_id)));
    self.mh_clickSaund->Play();
}

void C_SaundMananger::f_SaundLevelClick(int _id) {
    if (!PlayerData::Sound())
        return;
    C_SaundMananger& self = Self();
    const std::shared_ptr<const engine::AudioClip> clip =
        self.m_levelsClickClip.at(static_cast<std::size_t>(_id));
    // Channel 0 is used when it is free, otherwise channel 1 without asking whether that is busy.
    // With two sounds playing, a third therefore replaces the one on channel 1.
    engine::AudioSource& channel =
        self.mh_LevelsSaundClick_0->isPlaying() ? *self.mh_LevelsSaundClick_1 : *self.mh_LevelsSaundClick_0;
    channel.SetClip(clip);
    channel.Play();
}

// Stops act whatever the Sound switch says: a sound started before the switch went off must still end.
void C_SaundMananger::f_SaundClickDone() {
    C_SaundMananger& self = Self();
    // Either channel may hold the sound, depending on what was playing when it started, so both
    // are stopped.
    self.mh_LevelsSaundClick_0->Stop();
    self.mh_LevelsSaundClick_1->Stop();
}

void C_SaundMananger::f_SaundLevelLong(int _id, float _volume) {
    if (!PlayerData::Sound())
        return;
    C_SaundMananger& self = Self();
    engine::AudioSource& channel = *self.mh_LevelsSaundLong_0;
    if (channel.isPlaying())
        return;  // a playing long sound is never replaced or re-volumed
    // Set only when a new sound starts, so the volume passed by a call during playback has no
    // effect.
    channel.SetVolume(_volume);
    channel.SetClip(self.m_levelsLongClip.at(static_cast<std::size_t>(_id)));
    channel.Play();
}

void C_SaundMananger::f_SaundLongDone() {
    engine::AudioSource& channel = *Self().mh_LevelsSaundLong_0;
    if (channel.isPlaying())
        channel.Stop();
}

// From full volume the fade down covers 0.7 at 0.8 per second, about 0.9 seconds, and the fade up
// covers 0.7 at 0.9 per second, about 0.8 seconds. If the volume is already at the floor or below,
// the clip is swapped at once.
engine::Routine C_SaundMananger::IEReloadedSaund() {
    while (mh_bgSaund->volume() > kFadeFloor) {
        mh_bgSaund->SetVolume(mh_bgSaund->volume() - engine::time().delta * kFadeDownRate);
        co_await engine::NextFrame{};
    }
    // The id is read after the fade down, so if it changes during the fade, the latest track is
    // the one that plays.
    mh_bgSaund->SetClip(m_bgClip.at(static_cast<std::size_t>(_idBgSaund)));
    mh_bgSaund->Play();
    while (mh_bgSaund->volume() < 1.0f) {
        mh_bgSaund->SetVolume(mh_bgSaund->volume() + engine::time().delta * kFadeUpRate);
        co_await engine::NextFrame{};
    }
}
