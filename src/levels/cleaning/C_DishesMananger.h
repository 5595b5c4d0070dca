// The dishes task: four dirty dishes come one by one into the sink to be soaped, rinsed under the tap
// and handed to the character's paw; then the screen fades to the drying shelf, whose last dish wins.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/C_BorderAuto.h"
#include "game/CharHand.h"
#include "game/LevelsManagerBase.h"

class C_WispMover;
class C_Dishes_0;
class C_Buble;
class C_Krane;
class C_DishesPanel;

class C_DishesMananger : public LevelsManagerBase {
public:
    static constexpr int kDishes = 4;
    static constexpr float kWaterFps = 8.0f;
    static constexpr float kClearSpeed = 0.7f;
    static constexpr float kArmSpeed = 1.0f;
    static constexpr float kFadeSpeed = 0.5f;
    static constexpr int kLoopWater = 1;

    engine::Ref<C_WispMover> c_wispMover;
    std::vector<engine::Ref<C_Dishes_0>> c_dishes_0;
    std::vector<engine::Ref<C_Buble>> c_buble;  // the sponge's pool, in its order
    engine::Ref<C_Krane> c_krane;
    engine::Ref<C_BorderAuto> c_panelBorder;  // snaps the drying shelf to its edge
    engine::Ref<C_DishesPanel> c_dishesPanel;
    std::array<engine::Ref<engine::SceneObject>, 2> mh_dishesLevel;  // washing stage, drying stage
    engine::Ref<engine::SceneObject> mh_particleClear;               // sparkles while a dish turns clean
    engine::Ref<engine::Transform> mh_arm;                           // the paw; carries a sprite renderer
    std::array<engine::Ref<engine::SpriteRenderer>, 2> mh_waterSpriteRenderer;
    std::vector<std::shared_ptr<const engine::Sprite>> ms_waterSprite_0;
    std::vector<std::shared_ptr<const engine::Sprite>> ms_waterSprite_1;
    engine::Curve ac_armMuve;  // the paw's local y over its motion
    std::vector<CharHand> charHands;
    std::vector<engine::Ref<C_Dishes_0>> l_dishes_0;  // dishes not yet washed
    int _idDishes_0 = 0;                              // index in l_dishes_0 of the dish in the sink
    int _countDishes_0 = 0;
    int _countBuble = 0;                  // bubbles still fading during a rinse
    engine::Ref<engine::ui::Image> blur;  // the blur overlay's image, taken when created

    void OnCreate() override;
    void StartGame() override;

    // The next dish into the sink, or on to the drying stage after the last one.
    void ActivDishes_0();
    // The sponge is full: the tap is armed. Taken only while the dish in the sink is being soaped.
    void ActivCrane();
    // The tap is on: the rinse starts. Taken only once per armed tap.
    void ActivWater();
    void ReloadedWater();
    // One bubble has faded away.
    void AddCount();
    void StopWater();
    void ActivArm();
    void DiactivArm();
    // The drying stage's last dish is placed.
    void Win();

private:
    // Where the dish in the sink is; the sponge and the tap may report only in their own step.
    enum class Sink { Soaping, TapArmed, Rinsing, Idle };

    C_Dishes_0& DishInSink() const;
    void ShowWater(int frame);
    void ApplyArm(float step);
    // The shared blur overlay at black with this alpha (none in a scene without the overlay).
    void ShowBlur(float alpha);
    engine::Routine IEActivWater();
    engine::Routine IEClear();
    engine::Routine IEActivArm();
    engine::Routine IEDiactivArm();
    engine::Routine IENextLevel();
    engine::Routine IEWin();

    Sink sink_ = Sink::Idle;
};
