/*
 * Draws the full-screen ad and turns pointer events into its closing. Open builds the canvas and
 * registers a pointer capture; TakePointer follows a press to its release and then calls OnTap or
 * OnReward, which both end in Runtime::Close and differ only in the flag they pass. The screen
 * does not decide for itself whether it is showing: IsUp asks whether the Runtime's current screen
 * is this one. OnUpdate copies the Runtime's remaining time into the countdown label.
 */
#include "admob/AdScreen.h"

#include <cmath>
#include <string>

#include "admob/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace admob::detail {
namespace {

// --- Look, in reference units (1080 x 1920) --------------------------------------------------------
const engine::Color kBackdrop{0.08f, 0.09f, 0.14f, 0.96f};
const engine::Color kPanel{0.96f, 0.96f, 0.98f, 1.0f};
const engine::Color kInk{0.12f, 0.12f, 0.16f, 1.0f};
const engine::Color kLight{0.92f, 0.93f, 0.98f, 1.0f};
const engine::Color kBadge{0.98f, 0.78f, 0.18f, 1.0f};
const engine::Color kRewardButton{0.30f, 0.72f, 0.38f, 1.0f};
constexpr engine::Vector2 kPanelSize{860.0f, 900.0f};
constexpr engine::Vector2 kBadgeSize{220.0f, 90.0f};
constexpr engine::Vector2 kBadgePosition{0.0f, 330.0f};
constexpr engine::Vector2 kTitlePosition{0.0f, 130.0f};
constexpr engine::Vector2 kKindPosition{0.0f, 0.0f};
constexpr engine::Vector2 kCountdownPosition{0.0f, -120.0f};
constexpr engine::Vector2 kRewardPosition{0.0f, -300.0f};
constexpr engine::Vector2 kRewardSize{560.0f, 140.0f};
constexpr engine::Vector2 kLineSize{800.0f, 110.0f};

// The switch has no default, so a compiler can warn when a new Format lacks a text. The return
// after it covers values outside the listed ones.
const char* KindText(Format format) {
    switch (format) {
        case Format::Interstitial:
            return "Test interstitial";
        case Format::Rewarded:
            return "Test rewarded video";
        case Format::RewardedInterstitial:
            return "Test rewarded interstitial";
        case Format::AppOpen:
            return "Test app-open ad";
        case Format::Banner:
            return "Test banner";
    }
    return "Test ad";
}

bool Rewarded(Format format) {
    return format == Format::Rewarded || format == Format::RewardedInterstitial;
}

// Anchors and pivot are all centred, so `position` is the offset between the two centres, with y
// upwards. The reward button at -300 with a height of 140 covers -370 to -230, inside the panel's
// lower edge at -450.
engine::SceneObject& Child(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::SceneObject& child = parent.CreateChild(name);
    child.SetLayer(engine::Layers::UI);
    engine::ui::RectTransform& rect = engine::ui::RectOf(child);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return child;
}

// Each label gets the same 800 x 110 box whatever its parent's size. In the 220-wide badge the box
// sticks out on both sides, but the centred text still sits in the middle.
engine::ui::Text& Label(engine::SceneObject& parent, const char* name, engine::Vector2 position,
                        std::string text, float size, engine::Color color) {
    engine::SceneObject& o = Child(parent, name, position, kLineSize);
    auto& t = o.AddComponent<engine::ui::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetRaycastTarget(false);
    return t;
}

}  // namespace

// Returns the screen without registering it: IsUp stays false, and presses pass through to the
// game, until Runtime::screen refers to the returned object.
AdScreen& AdScreen::Open(Format format) {
    engine::World& world = engine::World::current();
    engine::World::BuildScope scope(world);
    engine::SceneObject& root = world.scenes().persistentScene().CreateObject("AdScreen");
    root.SetLayer(engine::Layers::UI);
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    // 30000 puts the ad above a drawn banner, which uses 25000.
    canvas.SetSortingOrder(kSortingOrder);

    // The whole screen takes the tap that closes the ad.
    engine::SceneObject& backdrop = root.CreateChild("Backdrop");
    backdrop.SetLayer(engine::Layers::UI);
    engine::ui::RectTransform& full = engine::ui::RectOf(backdrop);
    full.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    full.SetSizeDelta({0.0f, 0.0f});
    auto& backImage = backdrop.AddComponent<engine::ui::Image>();
    backImage.SetColor(kBackdrop);

    engine::SceneObject& panel = Child(backdrop, "Panel", {0.0f, 0.0f}, kPanelSize);
    auto& panelImage = panel.AddComponent<engine::ui::Image>();
    panelImage.SetColor(kPanel);
    panelImage.SetRaycastTarget(false);
    engine::SceneObject& badge = Child(panel, "Badge", kBadgePosition, kBadgeSize);
    auto& badgeImage = badge.AddComponent<engine::ui::Image>();
    badgeImage.SetColor(kBadge);
    badgeImage.SetRaycastTarget(false);
    Label(badge, "BadgeText", {0.0f, 0.0f}, "Ad", 56.0f, kInk);
    Label(panel, "Title", kTitlePosition, "Advertisement", 72.0f, kInk);
    Label(panel, "Kind", kKindPosition, KindText(format), 48.0f, kInk);

    auto& screen = root.AddComponent<AdScreen>();
    screen.countdown_ = &Label(panel, "Countdown", kCountdownPosition, "", 40.0f, kInk);
    // For the other formats rewardButton_ stays empty, which makes OnRewardButton answer false and
    // each completed tap a plain close.
    if (Rewarded(format)) {
        engine::SceneObject& reward = Child(panel, "RewardButton", kRewardPosition, kRewardSize);
        // Raycasts are not switched off here as they are for the panel and badge, because
        // OnRewardButton finds the button through a UI raycast.
        reward.AddComponent<engine::ui::Image>().SetColor(kRewardButton);
        Label(reward, "Text", {0.0f, 0.0f}, "Get reward", 52.0f, kLight);
        screen.rewardButton_ = &reward;
    }
    // Taps are read from the pointer itself, before the UI and the colliders, so none reaches the game.
    screen.capture_ = world.Service<engine::Input>().Capture(
        [self = engine::Ref<AdScreen>(&screen)](const engine::PointerEvent& e) {
            return self && self->TakePointer(e);
        });
    return screen;
}

// Returns true to keep an event from the game. `pressed_` ties a release to the press before it,
// so a gesture that began on the ad stays with the ad even if the ad closes halfway through it.
bool AdScreen::TakePointer(const engine::PointerEvent& e) {
    const bool up = IsUp();
    switch (e.kind) {
        case engine::PointerEvent::Kind::Press:
            if (!up) {
                return false;  // closed in this frame: the press lands on the game
            }
            pressed_ = true;
            // Remembers where the press began; the release is compared with this.
            pressedReward_ = OnRewardButton(e.position);
            return true;
        case engine::PointerEvent::Kind::Move:
            return up || pressed_;
        case engine::PointerEvent::Kind::Release:
            // This release belongs to a press the ad did not take, for example one made before it
            // opened. It never closes the ad; it is only held back while the ad is up.
            if (!pressed_) {
                return up;
            }
            pressed_ = false;
            // Both ends must agree. Pressing the reward button and sliding off does nothing, and
            // so does the reverse; pressing and releasing outside it closes without the reward.
            if (up && OnRewardButton(e.position) == pressedReward_) {
                pressedReward_ ? OnReward() : OnTap();
            }
            return true;
    }
    return false;
}

// Compares identity, so a screen that has been replaced or closed counts as down even while its
// object still exists. A missing Runtime also means down.
bool AdScreen::IsUp() const {
    auto* rt = world().FindService<Runtime>();
    return rt && rt->screen.get() == this;
}

bool AdScreen::OnRewardButton(engine::Vector2 screen) const {
    if (!rewardButton_) {
        return false;
    }
    // Searches all hits instead of only the first, so something lying over the button does not
    // hide it.
    for (const engine::ui::UiHit& hit : engine::ui::EventSystem::Of(world()).RaycastAll(screen)) {
        if (hit.object.get() == rewardButton_.get()) {
            return true;
        }
    }
    return false;
}

void AdScreen::OnUpdate() {
    auto* rt = engine::World::current().FindService<Runtime>();
    if (!rt || !countdown_) {
        return;
    }
    // Rounds up, so 2.3 seconds left reads as 3 and 0 appears only once the time has run out.
    const int left = rt->autoClose ? static_cast<int>(std::ceil(rt->showLeft)) : -1;
    // Skips building and setting the same text each frame; the label changes only when the whole
    // second does.
    if (left == shownSeconds_) {
        return;
    }
    shownSeconds_ = left;
    countdown_->SetText(left >= 0 ? "Closes in " + std::to_string(left) + " s - tap to close"
                                  : "Tap to close");
}

void AdScreen::OnTap() {
    if (auto* rt = engine::World::current().FindService<Runtime>()) {
        rt->Close(false);
    }
}

void AdScreen::OnReward() {
    if (auto* rt = engine::World::current().FindService<Runtime>()) {
        rt->Close(true);
    }
}

}  // namespace admob::detail
