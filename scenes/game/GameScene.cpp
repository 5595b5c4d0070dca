/*
 * Builds the main game scene in code and connects its components to each other. BuildGameScene
 * calls one builder per part, from camera, sound, particles and hint arrows to house, HUD, menus,
 * celebration character and preloader, and then passes most of the results to a C_GameMananger.
 * House and Hud carry plain pointers from one builder to the next; the scene's objects hold the
 * components themselves. The room menu reads both structs, so house and HUD must be built before
 * it. Task templates are loaded by path during the build, so they have to be registered by then.
 */
#include "scenes/game/GameScene.h"

#include <string>

#include "data/EventDispatcher.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/C_Arrows.h"
#include "game/C_BorderAuto.h"
#include "game/C_ButtonHause.h"
#include "game/C_ButtonHauseArrow.h"
#include "game/C_DoneRoom.h"
#include "game/C_GameMananger.h"
#include "game/C_HauseAnimation.h"
#include "game/C_HauseMananger.h"
#include "game/C_Level.h"
#include "game/C_Particle.h"
#include "game/C_Player.h"
#include "game/C_PlayerLevelDone.h"
#include "game/C_Preloader.h"
#include "game/C_ReturnButton.h"
#include "game/C_ReturnButtonHause.h"
#include "game/C_SaundMananger.h"
#include "game/C_StartAndEndHause.h"
#include "game/C_StartButton.h"
#include "game/C_StartMananger.h"
#include "game/CommonService.h"
#include "game/EndGamePanel.h"
#include "game/LevelMenu.h"
#include "game/LevelPool.h"
#include "game/MainPanel.h"
#include "game/PanelManager.h"
#include "game/PosRoom.h"
#include "game/RoomUISelect.h"
#include "game/SoudList.h"
#include "scenes/Authoring.h"
#include "scenes/game/Characters.h"
#include "scenes/game/HouseLayout.h"
#include "scenes/tasks/TaskTemplates.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using namespace scenes::house;

// ---- The house (world units, in the house body; the rooms stand kRoomHeight apart, the kitchen lowest) ----
constexpr Vector2 kGroundSize{6.0f, 3.2f};
// Half of the ground's height of 3.2, so the ground's top edge meets the kitchen's bottom edge.
// Change the two together.
constexpr float kGroundDrop = 1.6f;    // the ground's centre below the kitchen's bottom edge
constexpr float kGroundBehind = 0.5f;  // behind the rooms
constexpr Vector2 kRoofSize{kRoomWidth + 0.5f, 1.8f};
// Half of the roof's height of 1.8, so the roof rests on the loft's top edge without gap or
// overlap.
constexpr float kRoofRise = 0.9f;  // the roof's centre above the loft's top edge
constexpr Vector2 kRoofTitleBox{2.4f, 0.6f};
// The title and the roof are drawn with the same order, 1, so this small step towards the camera
// is what sets them apart.
constexpr float kOnRoof = -0.01f;                             // the title, just in front of the roof
constexpr Vector2 kWallSize{kRoomWidth, kRoomHeight - 0.2f};  // a gap shows between two rooms
// Narrower than the wall by 0.16, which leaves 0.08 on either side: the width of the wall's
// outline.
constexpr Vector2 kFloorSize{kRoomWidth - 0.16f, 1.3f};
// The floor is 1.3 high, so it reaches from 0.1 to 1.4 above the room's bottom edge. The wall also
// begins 0.1 above that edge, half of its 0.2 gap, so both start level.
constexpr float kFloorRise = 0.75f;  // the floor's centre above the room's bottom edge
constexpr Vector2 kNamePlate{2.6f, 0.6f};
// With a plate 0.6 high this covers 0.45 to 1.05 below the room's top edge, clear of the wall's
// outline.
constexpr float kNameDrop = 0.75f;  // the name plate's centre below the room's top edge
constexpr float kNameLabel = 0.34f;
constexpr float kOnWall = -0.1f;  // floor and name plate, just in front of their wall
constexpr float kCharacterScale = 0.85f;
constexpr Vector2 kCharacterBox{1.2f, 1.4f};
constexpr Vector2 kHomeSignSize{1.3f, 0.7f};
constexpr float kHomeSignX = -2.2f;     // the sign's left edge
constexpr float kHomeSignDrop = 0.5f;   // its centre below the kitchen's bottom edge
constexpr float kHomeSignAhead = 0.1f;  // in front of the room menu
constexpr float kHomeSignLabel = 0.3f;
constexpr float kPulsePeak = 1.12f;  // the icon's scale at the top of a beat
// ---- Room menu (world units, children of the menu snapped to the right edge) ----
constexpr float kMenuX = 2.45f;
// Relative to the menu's own origin, so arrows and points keep their distance from the screen edge
// when the menu is snapped there.
constexpr float kMenuColumnX = -0.36f;
constexpr float kArrowY = 3.1f;
// Used with a minus sign for room 1, from where the points climb by kPointsStep: -1.6, -0.8, 0,
// 0.8, 1.6 for five rooms. That centres the column between the arrows at 3.1 and -3.1.
constexpr float kPointsTop = 1.6f;
constexpr float kPointsStep = 0.8f;
// ---- Celebration character ----
constexpr float kCelebrationStartX = -4.3f;
constexpr float kCelebrationEndX = 0.0f;
constexpr float kCelebrationY = -2.4f;
// ---- HUD (reference pixels, 1080 x 1920) ----
constexpr int kHudSortingOrder = 10;
// Anchors are fractions of the parent, x from its left and y from its bottom, so offsets from a
// top or right anchor are negative to go inwards.
constexpr Vector2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomRight{1.0f, 0.0f};
constexpr Vector2 kBottom{0.5f, 0.0f}, kCentre{0.5f, 0.5f}, kLeft{0.0f, 0.5f};
constexpr Vector2 kScreen{1080.0f, 1920.0f};
// The switches are 120 high, so their upper edge lies 30 px below the top of the screen.
constexpr float kTopRowY = -90.0f;          // the top row's centres, below the top edge
constexpr Vector2 kSwitch{200.0f, 120.0f};  // music and sound: what each switches and whether it is off
constexpr float kSwitchLabel = 0.32f;       // sprite units, 100 a unit: 14 px in the 486 x 864 window
// Music covers x 20 to 220 and sound 235 to 435, which leaves 15 px between them; a wider kSwitch
// needs new positions here.
constexpr float kMusicX = 120.0f;
constexpr float kSoundX = 335.0f;
constexpr Vector2 kStarCounter{270.0f, 110.0f};
// The counter is 270 wide, so it covers x 780 to 1050 on the 1080 reference and keeps 30 px to the
// right edge.
constexpr float kStarCounterX = -165.0f;  // from the right edge
constexpr Vector2 kStar{90.0f, 90.0f};
constexpr Vector2 kStarAt{55.0f, 0.0f};  // from the counter's left edge
constexpr float kStarGlyph = 80.0f;
constexpr Vector2 kStarAmount{160.0f, 100.0f};
// The counter's centre is 135 from its left edge, so the amount is centred at 170 and its box
// covers 90 to 250, just right of the star.
constexpr Vector2 kStarAmountAt{35.0f, 0.0f};  // from the counter's centre
constexpr float kStarAmountText = 64.0f;
constexpr Vector2 kWideButton{260.0f, 120.0f};
constexpr float kBottomRowY = 110.0f;  // the bottom row's centres, above the bottom edge
// Dress-up covers x 780 to 1040 and the centred restart button 410 to 670, so the two wide buttons
// stay 110 px apart.
constexpr float kDressUpX = -170.0f;   // from the right edge
constexpr Vector2 kMenuEntry{180.0f, 110.0f};
constexpr float kMenuEntryLabel = 34.0f;  // 15 px in the 486 x 864 window
// Entries are 110 high, which leaves a gap of 15 px between neighbours.
constexpr float kMenuEntryStep = 125.0f;
constexpr float kLeftMenuX = 100.0f;
// An entry is 180 wide, so here it covers x -310 to -130, fully outside the left edge; at
// kLeftMenuX it covers 10 to 190.
constexpr float kLeftMenuHiddenX = -220.0f;  // where the left menu slides in from
constexpr float kReturnY = -95.0f;
constexpr Vector2 kReturnButton{200.0f, 120.0f};
constexpr Vector2 kEndBox{860.0f, 620.0f};
constexpr Vector2 kQuestion{760.0f, 300.0f};
// The question covers y -40 to 260 in a box that reaches from -310 to 310. The answers cover -240
// to -120, so a longer text has 80 px to grow before it meets them.
constexpr Vector2 kQuestionAt{0.0f, 110.0f};
constexpr float kQuestionText = 58.0f;
constexpr float kAnswerX = 190.0f;  // yes left of the centre, no right of it
constexpr float kAnswerY = -180.0f;

const Color kInk = Rgb(0x3B2F2A);
const Color kGold = Rgb(0xF5B82E);

// What the house builders share and hand on. Both arrays are counted from 0: icons by task id,
// which is room * kTasksPerRoom + slot, and players by room with the kitchen first. Menu ids count
// rooms from 1 instead, so converting between the two needs a step of one.
struct House {
    SceneObject* root = nullptr;
    engine::Transform* body = nullptr;
    C_HauseMananger* hub = nullptr;
    C_StartAndEndHause* intro = nullptr;
    PosRoom* posRoom = nullptr;
    C_DoneRoom* doneRoom = nullptr;
    C_HauseAnimation* ambience = nullptr;
    C_BorderAuto* homeBorder = nullptr;
    std::array<C_Level*, kTaskCount> icons{};
    std::array<C_Player*, kRoomCount> players{};
};

void BuildCamera(engine::Scene& scene) {
    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // The camera stands on the negative side of z, so a smaller z is nearer to it. The offsets
    // that put one thing in front of another in this scene are negative for that reason.
    cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = kOrthoSize;
    camera.backgroundColor = Rgb(0xA8D8F0);
}

// Makes one child object per channel, so that a click, a level sound and the music can play side
// by side. Whether a channel loops is fixed here, not by the clip: music and the long level sound
// repeat, the click channels play once.
C_SaundMananger& BuildSound(engine::Scene& scene) {
    SceneObject& root = scene.CreateObject("Saund");
    auto source = [&root](const char* name, bool loop) -> engine::AudioSource& {
        auto& s = Child(root, name).AddComponent<engine::AudioSource>();
        s.SetLoop(loop);
        return s;
    };
    auto& sound = root.AddComponent<C_SaundMananger>();
    sound.mh_bgSaund = &source("Music", true);
    sound.mh_clickSaund = &source("Click", false);
    sound.mh_LevelsSaundClick_0 = &source("LevelClick_0", false);
    sound.mh_LevelsSaundClick_1 = &source("LevelClick_1", false);
    sound.mh_LevelsSaundLong_0 = &source("LevelLong_0", true);
    // SoudList gets the very source the sound manager plays music on, so both act on one channel.
    root.AddComponent<SoudList>().bgSound = sound.mh_bgSaund;
    return sound;
}

C_Particle& BuildParticles(engine::Scene& scene) {
    SceneObject& root = scene.CreateObject("Particles");
    auto& particle = root.AddComponent<C_Particle>();
    // One colour per system, by index. If kSystems grows without a new entry here, the extra
    // systems get 0, which is black; if it shrinks below the list, this no longer compiles.
    const std::array<int, C_Particle::kSystems> colours{0xFFD54A, 0xFFF3A0, 0xFF9F43, 0x7FD8FF, 0xFFFFFF};
    for (int i = 0; i < C_Particle::kSystems; ++i) {
        auto& ps = Child(root, "Star_" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
        engine::ParticleSettings& settings = ps.settings();
        settings.color = Rgb(colours[static_cast<size_t>(i)]);
        settings.burstCount = 10;
        settings.size = 0.22f;
        particle.mh_particleStar[static_cast<size_t>(i)] = &ps;
    }
    return particle;
}

// Makes a fixed stock of hint arrows up front. C_Arrows sits on the root and not on the park,
// because the park is switched off and would take the component with it.
C_Arrows& BuildArrows(engine::Scene& scene) {
    SceneObject& root = scene.CreateObject("Arrows");
    SceneObject& park = Child(root, "ArrowPark", {0.0f, 0.0f, 0.0f});
    // Being inactive, the park hides the arrows that hang on it, so none of them needs to be
    // switched off by itself.
    park.SetActive(false);
    auto& arrows = root.AddComponent<C_Arrows>();
    arrows.mh_parentStart = &park.transform();
    // One for a single hint and enough for the six fasteners of the stairs at once.
    for (int i = 0; i < 7; ++i) {
        SceneObject& a = SpriteChild(park, "Arrow_" + std::to_string(i), {0.0f, 0.0f, -0.5f},
                                     {.size = {0.6f, 0.6f},
                                      .kind = engine::ShapeKind::Ellipse,
                                      .color = kGold,
                                      .label = "\u25BC",
                                      .labelColor = kInk},
                                     20);
        arrows.mh_arrow.push_back(&a.transform());
    }
    return arrows;
}

// Builds one task icon with two pictures laid over each other, dirty and clean, of which one is
// active at the start. levelId counts through the whole house from 0; the place in the room is
// derived from it.
C_Level& BuildIcon(SceneObject& room, int levelId) {
    const E_Level task = TaskOf(levelId);
    const int slot = levelId % kTasksPerRoom;
    // Slots fill two columns row by row: slot 0 is column 0, row 0; slot 1 is column 1, row 0;
    // slot 3 is column 1, row 1. The room's z is subtracted because the position is relative to
    // the room, which already stands at kZRoom.
    const Vector3 pos{kIconColumnX[static_cast<size_t>(slot % 2)], kIconRowY[static_cast<size_t>(slot / 2)],
                      kZIcon - kZRoom};
    SceneObject& icon = Child(room, "Icon_" + Name(task), pos);
    const TaskLook& look = kTasks[static_cast<size_t>(levelId)];
    SceneObject& dirty = SpriteChild(icon, "Dirty", {},
                                     {.size = kIconSize,
                                      .kind = engine::ShapeKind::RoundedRectangle,
                                      .color = Rgb(0xA89A86),
                                      .cornerRadius = 0.22f,
                                      .outlineWidth = 0.06f,
                                      .outlineColor = Rgb(0x6B5B4B),
                                      .label = std::string(look.icon),
                                      .labelColor = Rgb(0x3A2E25),
                                      .labelSize = kIconLabel},
                                     10);
    // Stains on the dirty picture.
    SpriteChild(dirty, "Stain_0", {-0.55f, -0.42f, -0.01f},
                {.size = {0.42f, 0.26f}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0x6E5A44, 0.8f)},
                11);
    // The stains are children of the dirty picture, so they vanish with it when the icon turns
    // clean.
    SpriteChild(dirty, "Stain_1", {0.6f, 0.45f, -0.01f},
                {.size = {0.3f, 0.2f}, .kind = engine::ShapeKind::Ellipse, .color = Rgb(0x6E5A44, 0.7f)}, 11);
    SceneObject& clean = SpriteChild(icon, "Clean", {},
                                     {.size = kIconSize,
                                      .kind = engine::ShapeKind::RoundedRectangle,
                                      .color = Rgb(0xEAF8EC),
                                      .cornerRadius = 0.22f,
                                      .outlineWidth = 0.06f,
                                      .outlineColor = Rgb(0x3FAE5A),
                                      .label = "\u2713 " + std::string(look.icon),
                                      .labelColor = Rgb(0x2D7A3E),
                                      .labelSize = kIconCleanLabel},
                                     10);
    clean.SetActive(false);
    // The box belongs to the icon itself and not to one of its pictures, so it stays in place
    // whichever picture is active.
    Box(icon, kIconSize);
    auto& level = icon.AddComponent<C_Level>();
    level.e_level = task;
    // The order matters: index 0 is the dirty picture and index 1 the clean one.
    level.mh_level = {&dirty, &clean};
    // Counted from 1 within the room, unlike levelId, which counts from 0 through the house.
    level._idLevel = slot + 1;
    return level;
}

// Ground under the kitchen, roof over the loft, and the house's title on the roof.
void BuildGroundAndRoof(SceneObject& body) {
    SpriteChild(body, "Ground", {0.0f, -kRoomHeight * 0.5f - kGroundDrop, kZRoom + kGroundBehind},
                {.size = kGroundSize, .color = Rgb(0x8BC34A)}, 0);
    // Room 0 is centred at y 0 of the body, so the loft, room 4, has its centre at 4 and its top
    // edge at 4.5 room heights. The 4 is written out and does not follow kRoomCount, so a further
    // room means changing it as well.
    const float roofY = 4.0f * kRoomHeight + kRoomHeight * 0.5f + kRoofRise;
    SceneObject& roof = SpriteChild(body, "Roof", {kRoomCenterX, roofY, kZRoom},
                                    {.size = kRoofSize,
                                     .kind = engine::ShapeKind::RoundedRectangle,
                                     .color = Rgb(0xB5533C),
                                     .cornerRadius = 0.5f},
                                    1);
    // The title sits low on the roof, between the HUD's round buttons and its star counter, where the loft
    // view shows it whole.
    SpriteChild(roof, "Title", {kRoofTitle.x - kRoomCenterX, kRoofTitle.y - roofY, kOnRoof},
                {.size = kRoofTitleBox,
                 .color = Rgb(0xB5533C, 0.0f),
                 .label = "Our house",
                 .labelColor = Rgb(0xFFF4E0),
                 .labelSize = kRoofTitleSize},
                1);
}

// One room: its wall, floor and name plate, its task icons and its character.
void BuildRoom(SceneObject& body, int r, House& h) {
    // r counts from 0 for the kitchen and serves as index into kRooms, as the room's height in the
    // stack and as the start of its task ids.
    const RoomLook& look = kRooms[static_cast<size_t>(r)];
    SceneObject& room = Child(body, "Room_" + Name(static_cast<RoomId>(r)),
                              {kRoomCenterX, static_cast<float>(r) * kRoomHeight, kZRoom});
    // The wall is drawn on the room object itself, while floor, name, icons and character are its
    // children and are placed relative to the wall's centre.
    Draw(room,
         MakeSprite("Wall_" + std::to_string(r), {.size = kWallSize,
                                                  .color = Rgb(look.wall),
                                                  .outlineWidth = 0.08f,
                                                  .outlineColor = Rgb(0x6D4C41)}),
         1);
    SpriteChild(room, "Floor", {0.0f, -kRoomHeight * 0.5f + kFloorRise, kOnWall},
                {.size = kFloorSize, .color = Rgb(look.floor)}, 2);
    SpriteChild(room, "Name", {0.0f, kRoomHeight * 0.5f - kNameDrop, kOnWall},
                {.size = kNamePlate,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF, 0.85f),
                 .cornerRadius = 0.2f,
                 .label = std::string(look.label),
                 .labelColor = kInk,
                 .labelSize = kNameLabel},
                3);
    // Room r owns the ids from r * kTasksPerRoom up to the next room's first one. WireHub relies
    // on this when it divides an id by kTasksPerRoom to find the room again.
    for (int t = 0; t < kTasksPerRoom; ++t)
        h.icons[static_cast<size_t>(r * kTasksPerRoom + t)] = &BuildIcon(room, r * kTasksPerRoom + t);

    SceneObject& character = Child(room, "Character_" + std::to_string(r),
                                   {kCharacterOffset.x, kCharacterOffset.y, kZCharacter - kZRoom});
    AddCharacter(character, kCharacterScale);
    Box(character, kCharacterBox);
    auto& player = character.AddComponent<C_Player>();
    // AddCharacter has just put the animation on this object; looked up any earlier, there would
    // be nothing to find.
    player.anim = character.GetComponent<engine::SkeletonAnimation>();
    h.players[static_cast<size_t>(r)] = &player;
}

// The sign beside the kitchen that leads back to the start menu.
C_BorderAuto& BuildHomeSign(SceneObject& body) {
    // Hangs on the body, so the sign slides along with the rooms. The z is kZMenu less a little,
    // to lie nearer the camera than the room menu.
    SceneObject& home = SpriteChild(
        body, "HomeSign", {kHomeSignX, -kRoomHeight * 0.5f - kHomeSignDrop, kZMenu - kHomeSignAhead},
        {.size = kHomeSignSize,
         .kind = engine::ShapeKind::RoundedRectangle,
         .color = Rgb(0xFFFFFF),
         .cornerRadius = 0.2f,
         .outlineWidth = 0.05f,
         .outlineColor = kInk,
         .label = "\u2302 Start",
         .labelColor = kInk,
         .labelSize = kHomeSignLabel,
         .pivot = {0.0f, 0.5f}},
        12);
    // The shift is half the width, 0.65, which brings the box from the pivot at the left edge back
    // over the whole picture.
    Box(home, kHomeSignSize, {kHomeSignSize.x * 0.5f, 0.0f});  // the sign grows right from its pivot
    home.AddComponent<C_ReturnButtonHause>();
    // The caller keeps this border component, because the start menu and the game manager both
    // refer to it; its anchor is set at the end of BuildGameScene.
    return home.AddComponent<C_BorderAuto>();
}

// The hub knows every icon by task and by room, and every icon its room's character.
void WireHub(House& h) {
    // Pointers to the hub's own lists, so that a room index can pick one and the loop below fills
    // the hub directly. The order has to match the room order of the task ids, kitchen first and
    // loft last.
    std::array<C_HauseMananger::Icons*, kRoomCount> rooms{
        &h.hub->mc_kitchen, &h.hub->mc_room, &h.hub->mc_cabinet, &h.hub->mc_bedroom, &h.hub->mc_loft};
    for (int i = 0; i < kTaskCount; ++i) {
        C_Level& icon = *h.icons[static_cast<size_t>(i)];
        h.hub->c_levels[static_cast<size_t>(i)] = &icon;
        rooms[static_cast<size_t>(i / kTasksPerRoom)]->push_back(&icon);
        C_Player& player = *h.players[static_cast<size_t>(i / kTasksPerRoom)];
        // The link goes both ways: the icon finds its room's character, and the character collects
        // the icons of its room in id order.
        icon.c_player = &player;
        player.c_level.push_back(&icon);
    }
    for (int r = 0; r < kRoomCount; ++r)
        h.hub->c_player[static_cast<size_t>(r)] = h.players[static_cast<size_t>(r)];
    // The pulse: up to kPulsePeak and back, four beats a cycle.
    h.hub->ac_scaleLevel = engine::Curve{{0.0f, 1.0f},         {0.125f, kPulsePeak}, {0.25f, 1.0f},
                                         {0.375f, kPulsePeak}, {0.5f, 1.0f},         {0.625f, kPulsePeak},
                                         {0.75f, 1.0f},        {0.875f, kPulsePeak}, {1.0f, 1.0f}};
}

// The intro slides the house from the loft down to the kitchen and brings in the characters and icons.
void WireIntro(House& h) {
    // The first key is the pose the body is created at, so the slide begins without a jump. PoseOf
    // takes menu ids, where 1 is the kitchen.
    h.intro->ac_MuveHause = engine::Curve::EaseInOut(0.0f, PoseOf(kIntroFromRoomId), 1.0f, PoseOf(1));
    // The body moves and not the root: the components sit on the root, while rooms, roof, ground
    // and home sign hang on the body.
    h.intro->mh_hause = h.body;
    h.intro->posRoom = h.posRoom;
    for (int r = 0; r < kRoomCount; ++r)
        h.intro->mh_players[static_cast<size_t>(r)] = &h.players[static_cast<size_t>(r)]->sceneObject();
    for (C_Level* icon : h.icons) h.intro->c_Levels.push_back(icon);
}

// Builds the objects first and wires them second. WireHub, WireIntro and the done-room list read
// icons and players, which BuildRoom fills, and WireIntro also copies posRoom, so these steps
// cannot change places.
House BuildHouse(engine::Scene& scene) {
    House h;
    SceneObject& root = scene.CreateObject("Hause");
    h.root = &root;
    SceneObject& body = Child(root, "HauseBody", {0.0f, PoseOf(kIntroFromRoomId), 0.0f});
    h.body = &body.transform();

    BuildGroundAndRoof(body);
    for (int r = 0; r < kRoomCount; ++r) BuildRoom(body, r, h);
    h.homeBorder = &BuildHomeSign(body);

    h.posRoom = &root.AddComponent<PosRoom>();
    // The table is filled from index 0 so that a menu id can be used as the index unchanged, with
    // the kitchen at 1.
    for (size_t id = 0; id < h.posRoom->poses.size(); ++id)
        h.posRoom->poses[id] = PoseOf(static_cast<int>(id));
    h.posRoom->moveFromRoomId = kIntroFromRoomId;
    h.hub = &root.AddComponent<C_HauseMananger>();
    WireHub(h);
    h.intro = &root.AddComponent<C_StartAndEndHause>();
    WireIntro(h);
    h.doneRoom = &root.AddComponent<C_DoneRoom>();
    h.doneRoom->totalRoom = kRoomCount;  // the whole house is the game
    for (int r = 0; r < kRoomCount; ++r)
        h.doneRoom->c_player[static_cast<size_t>(r)] = h.players[static_cast<size_t>(r)];
    h.ambience = &root.AddComponent<C_HauseAnimation>();
    return h;
}

// Makes one scroll arrow of the room menu. Both arrows share this code and differ in height, glyph
// and direction: +1 for up, -1 for down.
C_ButtonHauseArrow& BuildArrow(SceneObject& menu, const char* name, float y, int direction,
                               const char* glyph) {
    SceneObject& o = SpriteChild(menu, name, {kMenuColumnX, y, 0.0f},
                                 {.size = {0.62f, 0.62f},
                                  .kind = engine::ShapeKind::Ellipse,
                                  .color = kGold,
                                  .outlineWidth = 0.05f,
                                  .outlineColor = kInk,
                                  .label = glyph,
                                  .labelColor = kInk,
                                  .labelSize = 0.34f},
                                 30);
    // The box is 0.04 wider than the circle on each side, so a touch just beside the picture still
    // counts.
    auto& collider = Box(o, {0.7f, 0.7f});
    auto& arrow = o.AddComponent<C_ButtonHauseArrow>();
    arrow.ms_spriteRenderer = o.GetComponent<engine::SpriteRenderer>();
    arrow.mh_collider = &collider;
    arrow.m_direction = direction;
    return arrow;
}

// The parts of the HUD that later builders need. The two entry sprites are kept because the left
// menu is drawn with them and the room menu receives the same pair to mark the chosen room.
struct Hud {
    SceneObject* canvas = nullptr;
    PanelManager* panels = nullptr;
    MainPanel* main = nullptr;
    engine::ui::RectTransform* menuLeft = nullptr;
    C_ReturnButton* returnButton = nullptr;
    SpritePtr entryOn, entryOff;
};

// Builds the right-hand room menu and ties it to the house body it scrolls and to the left menu in
// the HUD. Both must exist already, since their pointers are copied here.
C_ButtonHause& BuildRoomMenu(engine::Scene& scene, const House& house, const Hud& hud) {
    SceneObject& root = scene.CreateObject("ButtonHause");
    root.transform().SetLocalPosition({kMenuX, 0.0f, kZMenu});
    auto& border = root.AddComponent<C_BorderAuto>();
    // The border component places the menu at the right edge, so the x set above is just where it
    // starts.
    border.me_position = BorderAnchor::MiddleRight;
    auto& menu = root.AddComponent<C_ButtonHause>();
    menu.c_borderAuto = &border;
    menu.c_upButton = &BuildArrow(root, "Up", kArrowY, +1, "\u25B2");
    menu.c_downButton = &BuildArrow(root, "Down", -kArrowY, -1, "\u25BC");
    for (int id = 1; id <= kRoomCount; ++id) {
        SceneObject& p =
            SpriteChild(root, "Point_" + std::to_string(id),
                        {kMenuColumnX, -kPointsTop + static_cast<float>(id - 1) * kPointsStep, 0.0f},
                        {.size = {0.22f, 0.22f},
                         .kind = engine::ShapeKind::Ellipse,
                         .color = Rgb(0xFFFFFF),
                         .outlineWidth = 0.03f,
                         .outlineColor = kInk},
                        30);
        // Added from room 1 upwards, so the point of room id is found at index id - 1.
        menu.mh_circlePoint.push_back(&p.transform());
    }
    // Larger than a point, nearer by 0.1 and one step higher in draw order, so it covers the point
    // it marks. It starts at the menu's origin, not on a point.
    SceneObject& active = SpriteChild(root, "ActiveCircle", {0.0f, 0.0f, -0.1f},
                                      {.size = {0.34f, 0.34f},
                                       .kind = engine::ShapeKind::Ellipse,
                                       .color = kGold,
                                       .outlineWidth = 0.04f,
                                       .outlineColor = kInk},
                                      31);
    menu.mh_activCircle = &active.transform();
    menu.mh_room = house.body;
    menu.posRoom = house.posRoom;
    // Names are added in the order of kRooms, so the kitchen's is at index 0, while fromRoom and
    // toRoom below are ids that start at 1.
    for (const RoomLook& look : kRooms) menu.roomNames.emplace_back(look.analytics);
    menu.fromRoom = 1;
    menu.toRoom = kRoomCount;
    menu.menuLeft = hud.menuLeft;
    menu.choosedLevelSp = hud.entryOn;
    menu.notChoosedLevelSp = hud.entryOff;
    // Runs from x -220, outside the screen, to 100, and gets there at 0.7. The last value equals
    // the x at which BuildLeftMenu places the menu.
    menu.acMenuleftX = engine::Curve{{0.0f, kLeftMenuHiddenX}, {0.7f, kLeftMenuX}};
    // Both keys are 0, so this curve contributes no vertical movement.
    menu.ac_scrollMoveY = engine::Curve{{0.0f, 0.0f}, {1.0f, 0.0f}};
    return menu;
}

// Builds the start menu's four buttons. They get no parent in the house, so they stay put while
// its body slides.
SceneObject& BuildStartMenu(engine::Scene& scene, const House& house) {
    SceneObject& root = scene.CreateObject("StartLevel");
    auto& start = root.AddComponent<C_StartMananger>();
    start.e_level = E_Level::hauseStart;
    // Both entries are the home sign's border component, so there is a single object behind the
    // two.
    start.c_borderAuto = {house.homeBorder, house.homeBorder};
    // Listed from top to bottom: the loop puts index i at y 1.5 - i, so Quit stands at 1.5 and
    // Play at -1.5. The text serves as object name and as label.
    const std::array<std::pair<E_Button, const char*>, 4> buttons{{{E_Button::quitButton, "Quit"},
                                                                   {E_Button::nafiButton, "More"},
                                                                   {E_Button::ratingButton, "Rate"},
                                                                   {E_Button::playButton, "Play"}}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        SceneObject& b = SpriteChild(root, buttons[i].second, {0.0f, 1.5f - static_cast<float>(i), kZMenu},
                                     {.size = {2.0f, 0.8f},
                                      .kind = engine::ShapeKind::RoundedRectangle,
                                      .color = kGold,
                                      .cornerRadius = 0.3f,
                                      .label = buttons[i].second,
                                      .labelColor = kInk},
                                     40);
        Box(b, {2.0f, 0.8f});
        auto& sb = b.AddComponent<C_StartButton>();
        sb.e_butoon = buttons[i].first;
        sb.c_startMananger = &start;
        // Button component, transform and curve of one button share the index i in their three
        // arrays, so they have to be filled together.
        start.c_startButton[i] = &sb;
        start.mh_button[i] = &b.transform();
        // Eases from -4 to 0, so the movement ends with no offset left.
        start.ac_moveButton[i] = engine::Curve::EaseInOut(0.0f, -4.0f, 1.0f, 0.0f);
    }
    return root;
}

C_PlayerLevelDone& BuildCelebration(engine::Scene& scene) {
    SceneObject& o = scene.CreateObject("PlayerLevelDone");
    // The same x as the first key of ac_movePlayer below, so the character does not jump when its
    // walk begins.
    o.transform().SetLocalPosition({kCelebrationStartX, kCelebrationY, kZCelebration});
    AddCharacter(o, 1.3f);
    Box(o, {1.6f, 2.0f});
    auto& done = o.AddComponent<C_PlayerLevelDone>();
    // Needs AddCharacter to have run on this object, as that call adds the animation.
    done.anim = o.GetComponent<engine::SkeletonAnimation>();
    done.ac_movePlayer = engine::Curve{{0.0f, kCelebrationStartX}, {1.0f, kCelebrationEndX}};
    return done;
}

// A switch's picture: what it switches over whether it is on, off greyed.
SpritePtr SwitchSprite(const char* name, bool on, const std::string& what) {
    // One sprite unit is 100 reference pixels, so the 200 x 120 switch becomes 2.0 x 1.2. State
    // and name are part of the picture: with "Sound" and off, the label reads Sound on one line
    // and off on the next, on grey.
    return MakeSprite(name, {.size = {kSwitch.x / 100.0f, kSwitch.y / 100.0f},
                             .kind = engine::ShapeKind::RoundedRectangle,
                             .color = Rgb(on ? 0xFFFFFF : 0xB8B0A8),
                             .cornerRadius = 0.4f,
                             .outlineWidth = 0.06f,
                             .outlineColor = kInk,
                             .label = what + (on ? "\non" : "\noff"),
                             .labelColor = kInk,
                             .labelSize = kSwitchLabel});
}

// A star counter at the top right: the star, and the amount beside it.
SceneObject& BuildStarCounter(SceneObject& panel, const char* name, const SpritePtr& plate,
                              engine::Ref<engine::ui::Text>& text) {
    SceneObject& go = UiChild(panel, name, kTopRight, {kStarCounterX, kTopRowY}, kStarCounter);
    UiImage(go, plate);
    // Anchored to the plate's left edge and not to its centre, so the star keeps its margin if the
    // plate is made wider.
    SceneObject& star = UiChild(go, "Star", kLeft, kStarAt, kStar);
    UiText(star, "\u2605", kStarGlyph, kGold).SetAlignment(engine::TextAnchor::MiddleCenter);
    SceneObject& count = UiChild(go, "Amount", kCentre, kStarAmountAt, kStarAmount);
    auto& t = UiText(count, "0", kStarAmountText, kInk);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Handed back through the parameter, so one builder can serve both of the panel's counters and
    // fill a different text field each time.
    text = &t;
    return go;
}

// The house view's own controls: music and sound at the top left, the stars at the top right, restart and
// dress-up at the bottom.
MainPanel& BuildMainPanel(SceneObject& canvas, const SpritePtr& buttonSp) {
    // As large as the reference screen and centred on it, so the corner anchors of its children
    // fall on the screen's corners.
    SceneObject& panel = UiChild(canvas, "MainPanel", kCentre, {0.0f, 0.0f}, kScreen);
    auto& main = panel.AddComponent<MainPanel>();
    main.musicOnSp = SwitchSprite("MusicOn", true, "\u266B Music");
    main.musicOffSp = SwitchSprite("MusicOff", false, "\u266B Music");
    main.soundOnSp = SwitchSprite("SoundOn", true, "\u266A Sound");
    main.soundOffSp = SwitchSprite("SoundOff", false, "\u266A Sound");
    // The button starts with the picture for on; the panel holds the pair, so the picture can be
    // exchanged later.
    main.musicBtn =
        &UiButton(UiChild(panel, "Music", kTopLeft, {kMusicX, kTopRowY}, kSwitch), main.musicOnSp);
    main.soundBtn =
        &UiButton(UiChild(panel, "Sound", kTopLeft, {kSoundX, kTopRowY}, kSwitch), main.soundOnSp);

    const SpritePtr plate = MakeSprite("HudPanel", {.size = {2.6f, 1.1f},
                                                    .kind = engine::ShapeKind::RoundedRectangle,
                                                    .color = Rgb(0xFFFFFF, 0.92f),
                                                    .cornerRadius = 0.4f,
                                                    .outlineWidth = 0.05f,
                                                    .outlineColor = kInk});
    // Both counters share one plate and stand at the same spot, each with its own object and
    // amount text. Moving kStarCounterX or kTopRowY moves the two alike.
    main.starGo = &BuildStarCounter(panel, "StarHouse", plate, main.starAmountTxt);
    main.starGo2 = &BuildStarCounter(panel, "StarTask", plate, main.starAmountTxt2);
    main.restartBtn =
        &UiButton(UiChild(panel, "Restart", kBottom, {0.0f, kBottomRowY}, kWideButton), buttonSp, "Restart");
    main.chooseCharacterBtn = &UiButton(
        UiChild(panel, "DressUp", kBottomRight, {kDressUpX, kBottomRowY}, kWideButton), buttonSp, "Dress up");
    return main;
}

// The left menu: the loft on top, the kitchen at the bottom.
void BuildLeftMenu(SceneObject& canvas, Hud& hud) {
    hud.entryOn = MakeSprite("RoomEntryOn", {.size = {kMenuEntry.x / 100.0f, kMenuEntry.y / 100.0f},
                                             .kind = engine::ShapeKind::RoundedRectangle,
                                             .color = kGold,
                                             .cornerRadius = 0.3f,
                                             .outlineWidth = 0.06f,
                                             .outlineColor = kInk});
    // Opaque, so the house's wall edge behind the menu does not show through.
    hud.entryOff = MakeSprite("RoomEntryOff", {.size = {kMenuEntry.x / 100.0f, kMenuEntry.y / 100.0f},
                                               .kind = engine::ShapeKind::RoundedRectangle,
                                               .color = Rgb(0xFFFFFF),
                                               .cornerRadius = 0.3f,
                                               .outlineWidth = 0.04f,
                                               .outlineColor = Rgb(0x8D7B6A)});
    // The height is one step per room, 625 for five rooms, and the entries are placed from its
    // centre.
    SceneObject& left = UiChild(canvas, "MenuLeft", kLeft, {kLeftMenuX, 0.0f},
                                {kMenuEntry.x, kMenuEntryStep * static_cast<float>(kRoomCount)});
    hud.menuLeft = &engine::ui::RectOf(left);
    for (int i = 0; i < kRoomCount; ++i) {
        // Turns the drawing order from the top into menu ids: with five rooms, i 0 is room 5, the
        // loft, and i 4 is room 1, the kitchen.
        const int roomMenuId = kRoomCount - i;
        // For five rooms this gives 250, 125, 0, -125 and -250. The 2 is the middle index of five,
        // so another number of rooms would need another value to stay centred.
        const float y = (2.0f - static_cast<float>(i)) * kMenuEntryStep;
        SceneObject& entry =
            UiChild(left, "Entry_" + std::to_string(roomMenuId), kCentre, {0.0f, y}, kMenuEntry);
        UiImage(entry, hud.entryOff);
        SceneObject& label = UiChild(entry, "Label", kCentre, {0.0f, 0.0f}, kMenuEntry);
        auto& t = UiText(label, std::string(kRooms[static_cast<size_t>(roomMenuId - 1)].label),
                         kMenuEntryLabel, kInk);
        t.SetAlignment(engine::TextAnchor::MiddleCenter);
        // The label is as large as its entry and lies over it, so it must let touches through for
        // the entry to receive them.
        t.SetRaycastTarget(false);
        // Starts at 1 for the kitchen, the same ids that PosRoom and the room menu use.
        entry.AddComponent<RoomUISelect>().roomId = roomMenuId;
    }
}

// The in-task return button, sliding in at the top left.
C_ReturnButton& BuildReturnButton(SceneObject& canvas, const SpritePtr& buttonSp) {
    // Created at the hidden position, which is also the first key of ac_moved, so the button stays
    // out of view until the curve is played.
    SceneObject& back =
        UiChild(canvas, "ReturnButton", kTopLeft, {C_ReturnButton::kHiddenX, kReturnY}, kReturnButton);
    auto& backButton = UiButton(back, buttonSp, "\u21A9 Back");
    // Sits on the canvas and moves the button through btnReturn, so the component does not depend
    // on the button object's own state.
    auto& ret = canvas.AddComponent<C_ReturnButton>();
    ret.btnReturn = &engine::ui::RectOf(back);
    ret.ac_moved = engine::Curve{{0.0f, C_ReturnButton::kHiddenX}, {1.0f, C_ReturnButton::kShownX}};
    // The listener keeps the address of ret, so that component has to live as long as the button.
    // Both belong to the same canvas.
    backButton.onClick.AddListener(engine::Bind(&ret, &C_ReturnButton::OnClicked));
    return ret;
}

// The end-of-game question over a dimmed screen.
EndGamePanel& BuildEndGamePanel(SceneObject& canvas, const SpritePtr& buttonSp, MainPanel& main) {
    SceneObject& end = UiChild(canvas, "EndGamePanel", kCentre, {0.0f, 0.0f}, kScreen);
    // An image without a sprite, black at 45 percent and as large as the reference screen: this is
    // the dimming behind the box.
    UiImage(end, nullptr, Rgb(0x000000, 0.45f));
    SceneObject& box = UiChild(end, "Box", kCentre, {0.0f, 0.0f}, kEndBox);
    UiImage(box, MakeSprite("EndBox", {.size = {8.6f, 6.2f},
                                       .kind = engine::ShapeKind::RoundedRectangle,
                                       .color = Rgb(0xFFF8E7),
                                       .cornerRadius = 0.6f,
                                       .outlineWidth = 0.08f,
                                       .outlineColor = kInk}));
    SceneObject& question = UiChild(box, "Question", kCentre, kQuestionAt, kQuestion);
    UiText(question, "The whole house is clean!\nStart again?", kQuestionText, kInk)
        .SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& endPanel = end.AddComponent<EndGamePanel>();
    endPanel.yesBtn =
        &UiButton(UiChild(box, "Yes", kCentre, {-kAnswerX, kAnswerY}, kWideButton), buttonSp, "Yes");
    endPanel.noBtn =
        &UiButton(UiChild(box, "No", kCentre, {kAnswerX, kAnswerY}, kWideButton), buttonSp, "No");
    endPanel.mainPanel = &main;
    // Switched off after everything in it is built and wired, so the question can later be shown
    // by activating this one object.
    end.SetActive(false);
    return endPanel;
}

// Builds the HUD on one canvas. The main panel comes first because the end panel stores a pointer
// to it, and PanelManager comes last because it needs both. One gold button sprite is shared by
// restart, dress-up, back, yes and no.
Hud BuildHud(engine::Scene& scene) {
    Hud hud;
    SceneObject& canvas = scene.CreateObject("HUD");
    canvas.SetLayer(engine::Layers::UI);
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(kHudSortingOrder);
    hud.canvas = &canvas;
    const SpritePtr buttonSp = MakeSprite("HudButton", {.size = {2.6f, 1.2f},
                                                        .kind = engine::ShapeKind::RoundedRectangle,
                                                        .color = kGold,
                                                        .cornerRadius = 0.45f,
                                                        .outlineWidth = 0.05f,
                                                        .outlineColor = kInk});
    hud.main = &BuildMainPanel(canvas, buttonSp);
    BuildLeftMenu(canvas, hud);
    hud.returnButton = &BuildReturnButton(canvas, buttonSp);
    EndGamePanel& endPanel = BuildEndGamePanel(canvas, buttonSp, *hud.main);

    auto& panels = canvas.AddComponent<PanelManager>();
    panels.mainPanel = hud.main;
    panels.endGamePanel = &endPanel;
    hud.panels = &panels;
    return hud;
}

C_Preloader& BuildPreloader(engine::Scene& scene) {
    SceneObject& canvas = scene.CreateObject("Preloader");
    canvas.SetLayer(engine::Layers::UI);
    // Higher than the HUD's 10, so the fade and the banner are drawn over the HUD's controls.
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(50);
    SceneObject& blur = UiChild(canvas, "Blur", kCentre, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // Fills the canvas, so the fade also reaches the edges when the screen has another shape than
    // 1080 x 1920.
    engine::ui::RectOf(blur).Stretch();
    auto& image =
        UiImage(blur, nullptr, Rgb(0x000000, 0.0f));  // black: the dishes task fades it as (0, 0, 0, a)
    blur.SetActive(false);
    // Centred 560 above the middle and 200 high, so it covers y 460 to 660, where the reference
    // screen ends at 960.
    SceneObject& banner = UiChild(canvas, "RoomDone", kCentre, {0.0f, 560.0f}, {820.0f, 200.0f});
    UiImage(banner, MakeSprite("RoomDoneBanner", {.size = {8.2f, 2.0f},
                                                  .kind = engine::ShapeKind::RoundedRectangle,
                                                  .color = kGold,
                                                  .cornerRadius = 0.9f,
                                                  .outlineWidth = 0.08f,
                                                  .outlineColor = kInk}));
    SceneObject& text = UiChild(banner, "Text", kCentre, {0.0f, 0.0f}, {800.0f, 180.0f});
    auto& t = UiText(text, "\u2605 Room clean! \u2605", 72.0f, kInk);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetRaycastTarget(false);
    banner.SetActive(false);
    // Added to the canvas, which stays active, while blur and banner are both switched off; the
    // component can then turn either of them on.
    auto& preloader = canvas.AddComponent<C_Preloader>();
    preloader.mh_preloader = &banner;
    preloader.blur = &image;
    return preloader;
}

}  // namespace

// Fills an empty scene from the top down. Sound, particles, arrows, house and HUD come first and
// return what the menus and the game manager need; the manager is wired at the end, when each of
// its partners exists.
void BuildGameScene(engine::Scene& scene) {
    scene.CreateObject("EventDispatcher").AddComponent<Base::EventDispatcher>();
    BuildCamera(scene);
    scene.CreateObject("CommonService").AddComponent<CommonService>();
    C_SaundMananger& sound = BuildSound(scene);
    C_Particle& particle = BuildParticles(scene);
    C_Arrows& arrows = BuildArrows(scene);
    House house = BuildHouse(scene);
    Hud hud = BuildHud(scene);
    C_ButtonHause& menu = BuildRoomMenu(scene, house, hud);
    SceneObject& startMenu = BuildStartMenu(scene, house);
    C_PlayerLevelDone& celebration = BuildCelebration(scene);
    BuildPreloader(scene);

    SceneObject& root = scene.CreateObject("GameMananger");
    auto& pool = root.AddComponent<LevelPool>();
    auto& levelMenu = root.AddComponent<LevelMenu>();
    // One entry per task in id order, in two lists: the pool gets the template that a task is made
    // from, the level menu the icon that stands for it in the house.
    for (int id = 0; id < kTaskCount; ++id) {
        const E_Level task = TaskOf(id);
        pool.levelPairs.push_back({task, engine::Resources::Load<engine::Template>(TaskTemplatePath(task))});
        levelMenu.levelMenuPairs.push_back({task, house.icons[static_cast<size_t>(id)]});
    }
    auto& game = root.AddComponent<C_GameMananger>();
    game.e_level = E_Level::start;
    game.c_saundMananger = &sound;
    game.c_arrows = &arrows;
    game.c_particle = &particle;
    game.c_startAndEndHause = house.intro;
    game.c_borderAuto = house.homeBorder;
    // The home sign was built without an anchor, so it is set here. The start menu holds the same
    // component, and the setting therefore applies there too.
    house.homeBorder->me_position = BorderAnchor::MiddleLeft;
    game.c_returnButton = hud.returnButton;
    // BuildStartMenu returns the object and not the component, because the manager needs both: the
    // object goes into mh_startLevel below.
    game.c_startMananger = startMenu.GetComponent<C_StartMananger>();
    game.c_hauseMananger = house.hub;
    game.c_playerLevelDone = &celebration;
    game.c_hauseAnimation = house.ambience;
    // These three are passed as whole objects, with the room menu, the start menu and the house
    // each under a single root.
    game.mh_buttonHause = &menu.sceneObject();
    game.mh_startLevel = &startMenu;
    game.mh_hauseLevel = house.root;
    game.panelManager = hud.panels;
    game.levelPool = &pool;
    game.levelMenu = &levelMenu;
    // Closes the circle: the return button was built with the HUD, before the manager existed, so
    // its way back can be set no earlier than here. Its click listener is already bound by then.
    hud.returnButton->c_gameMananger = &game;
}

}  // namespace scenes
