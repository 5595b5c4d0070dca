/*
 * Assembles the start-up scene in code: a camera, two service objects, a UI canvas and one
 * AdsSplash component that is handed pointers to what it works with. The helpers in the unnamed
 * namespace create objects under the canvas and write their addresses into the splash's fields, so
 * the splash has to exist before either screen is built. No button or toggle gets a handler here;
 * this code decides only structure, look and wiring. The widgets belong to the scene, and the
 * splash holds plain pointers to them.
 */
#include "scenes/startup/StartupScene.h"

#include <string>

#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMRec.h"
#include "ads/startup/AdsSplash.h"
#include "analytics/FirebaseManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/Authoring.h"
#include "scenes/data_hub/DataHub.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vector2;

// ---- Layout (reference pixels, 1080 x 1920; the screen is played at half that) ----
constexpr Vector2 kTop{0.5f, 1.0f}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f};
constexpr Vector2 kFull{1080.0f, 1920.0f};
// Loading screen.
constexpr float kLogoY = 260.0f;
constexpr Vector2 kLogoSize{560.0f, 560.0f};
constexpr float kNameY = -130.0f;
constexpr float kNameFont = 110.0f;
constexpr float kBarY = 420.0f;
// Plates are drawn at one sprite unit per 100 reference pixels, so a size here has a twin where
// the sprite is made: 820 x 56 goes with {8.2, 0.56} in ProgressBar. Change both together, or the
// rounded corners and outlines are scaled unevenly.
constexpr Vector2 kBarSize{820.0f, 56.0f};
constexpr float kStatusY = 220.0f;
constexpr Vector2 kStatusSize{980.0f, 110.0f};
constexpr float kStatusFont = 46.0f;
// Age gate: the rectangle ad takes the top; the picker sits below it.
constexpr float kAdFrameY = -350.0f;
constexpr Vector2 kAdFrameSize{880.0f, 680.0f};
// An offset from the screen's centre, because the picker is anchored with kCentre. The question,
// year row and confirm button are placed from the picker's own top edge, so this one value moves
// them all together.
constexpr float kPickerTop = -140.0f;  // the picker's box, below the ad
constexpr float kQuestionY = -120.0f;
constexpr float kQuestionFont = 70.0f;
constexpr float kPickerY = -300.0f;
// Distance between the middles of neighbouring year plates. Half the centre plate (160) plus half
// a button (150) is 310, so 340 leaves a gap of 30; the outer edges reach 490, inside the 540 of
// half the screen.
constexpr float kYearStepX = 340.0f;
constexpr Vector2 kYearButton{300.0f, 170.0f};
constexpr Vector2 kYearCentre{320.0f, 190.0f};
constexpr float kYearFont = 64.0f;
constexpr float kYearCentreFont = 84.0f;
constexpr float kConfirmY = -520.0f;
constexpr Vector2 kConfirmSize{520.0f, 160.0f};
constexpr float kConfirmFont = 66.0f;
constexpr float kConsentY = 560.0f;
constexpr Vector2 kToggleSize{90.0f, 90.0f};
// The agree box is centred at -420 and 90 wide, so it ends at -375. The text is 760 wide around
// 30, so it begins at -350, which leaves a gap of 25.
constexpr float kConsentTextX = 30.0f;  // just right of the box
constexpr Vector2 kConsentTextSize{760.0f, 100.0f};
constexpr float kConsentFont = 40.0f;
constexpr float kPolicyY = 400.0f;
constexpr Vector2 kPolicySize{520.0f, 110.0f};
constexpr float kPolicyFont = 44.0f;

const engine::Color kInk = Rgb(kInkColour);
const engine::Color kSky = Rgb(0xBFE4F5);
const engine::Color kGold = Rgb(0xF5B82E);
const engine::Color kLeaf = Rgb(0x7BC67E);
const engine::Color kPaper = Rgb(0xFFFFFF);

// Makes a centred text that takes no pointer input. The reference it returns lets a caller keep
// the address (status line, selected year) or change the alignment afterwards (consent line).
engine::ui::Text& Line(SceneObject& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                       std::string text, float font) {
    SceneObject& go = UiChild(parent, name, anchor, at, size);
    auto& t = UiText(go, std::move(text), font, kInk);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetRaycastTarget(false);
    return t;
}

// Nests three rectangles: the back plate, an inset area and the fill. The slider sits on the back
// plate and gets the fill's rectangle to drive; it starts at zero and is not interactable, so the
// player cannot drag the progress.
engine::ui::Slider& ProgressBar(SceneObject& parent) {
    SceneObject& bar = UiChild(parent, "Progress", kBottom, {0.0f, kBarY}, kBarSize);
    UiImage(bar, RoundedPlate("BarBack", {8.2f, 0.56f}, kPaper)).SetRaycastTarget(false);
    // The inset leaves 8 pixels on each side: 820 - 16 = 804 by 56 - 16 = 40, which the fill plate
    // of {8.0, 0.4} roughly matches.
    SceneObject& area =
        UiChild(bar, "FillArea", kCentre, {0.0f, 0.0f}, {kBarSize.x - 16.0f, kBarSize.y - 16.0f});
    SceneObject& fill = UiChild(area, "Fill", kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The fill is created with zero size and takes its extent from the area through stretching, so
    // it has to stay a child of the area and not of the bar.
    engine::ui::RectOf(fill).Stretch();
    UiImage(fill, RoundedPlate("BarFill", {8.0f, 0.4f}, kLeaf)).SetRaycastTarget(false);
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    slider.SetFillRect(&engine::ui::RectOf(fill));
    slider.SetInteractable(false);
    slider.SetValue(0.0f);
    return slider;
}

// Stores the progress slider in the splash but only returns the screen itself; the caller assigns
// that to splashScreen.
SceneObject& BuildLoadingScreen(SceneObject& canvas, Base::Ads::AdsSplash& splash) {
    SceneObject& screen = UiChild(canvas, "SplashScreen", kCentre, {0.0f, 0.0f}, kFull);
    engine::ui::RectOf(screen).Stretch();
    UiImage(screen, nullptr, kSky);
    SceneObject& logo = UiChild(screen, "Logo", kCentre, {0.0f, kLogoY}, kLogoSize);
    UiImage(logo, MakeSprite("Logo", {.size = {5.6f, 5.6f},
                                      .kind = engine::ShapeKind::Ellipse,
                                      .color = kGold,
                                      .outlineWidth = 0.12f,
                                      .outlineColor = kInk}))
        .SetRaycastTarget(false);
    Line(screen, "Name", kCentre, {0.0f, kNameY}, {980.0f, 160.0f}, "Our House", kNameFont);
    splash.processLoading = &ProgressBar(screen);
    return screen;
}

// Hands back two things: the button as the result and its text through `label`, so that the splash
// can be given both.
engine::ui::Button& YearButton(SceneObject& parent, const char* name, float x, engine::ui::Text*& label) {
    SceneObject& go = UiChild(parent, name, kTop, {x, kPickerY}, kYearButton);
    auto& button = UiButton(go, RoundedPlate(name, {3.0f, 1.7f}, kPaper), "0000", kYearFont);
    // Relies on UiButton having put the text in the button's first child. A child added to `go`
    // before that call would take index 0 and the wrong object would be searched.
    label = go.transform().GetChild(0).sceneObject().GetComponent<engine::ui::Text>();
    return button;
}

// Lays out the ad frame, the year picker, the consent row and the policy button, and fills the
// splash's matching pointers on the way. As with the loading screen, the screen object itself is
// returned for the caller to store.
SceneObject& BuildAgeGate(SceneObject& canvas, Base::Ads::AdsSplash& splash) {
    SceneObject& screen = UiChild(canvas, "AgeGate", kCentre, {0.0f, 0.0f}, kFull);
    engine::ui::RectOf(screen).Stretch();
    UiImage(screen, nullptr, kSky);
    // Where the rectangle ad shows: a frame so the screen reads well while it loads.
    SceneObject& frame = UiChild(screen, "AdFrame", kTop, {0.0f, kAdFrameY}, kAdFrameSize);
    UiImage(frame, MakeSprite("AdFrame", {.size = {8.8f, 6.8f},
                                          .kind = engine::ShapeKind::RoundedRectangle,
                                          .color = Rgb(0xE3F1F8),
                                          .cornerRadius = 0.3f,
                                          .outlineWidth = 0.04f,
                                          .outlineColor = kInk}))
        .SetRaycastTarget(false);
    Line(frame, "AdLabel", kTop, {0.0f, -40.0f}, {600.0f, 60.0f}, "Advertisement", 36.0f);

    SceneObject& picker = UiChild(screen, "Picker", kCentre, {0.0f, kPickerTop}, {1080.0f, 900.0f});
    Line(picker, "Question", kTop, {0.0f, kQuestionY}, {980.0f, 120.0f}, "What year were you born?",
         kQuestionFont);
    // YearButton sets these through its reference parameter, so they may be copied into the splash
    // only after both calls.
    engine::ui::Text* prev = nullptr;
    engine::ui::Text* next = nullptr;
    splash.yearPrevButton = &YearButton(picker, "YearPrev", -kYearStepX, prev);
    splash.yearNextButton = &YearButton(picker, "YearNext", kYearStepX, next);
    splash.yearPrevButtonContent = prev;
    splash.yearNextButtonContent = next;
    // The year row shares kPickerY, which keeps the three plates level. The middle one is a plain
    // image with a text, not a button, so only its neighbours and the confirm button can be
    // pressed.
    SceneObject& centre = UiChild(picker, "Year", kTop, {0.0f, kPickerY}, kYearCentre);
    UiImage(centre, RoundedPlate("Year", {3.2f, 1.9f}, kGold)).SetRaycastTarget(false);
    splash.yearSelectContent =
        &Line(centre, "Text", kCentre, {0.0f, 0.0f}, kYearCentre, "- - - -", kYearCentreFont);
    SceneObject& confirm = UiChild(picker, "Confirm", kTop, {0.0f, kConfirmY}, kConfirmSize);
    splash.yearConfirmButton =
        &UiButton(confirm, RoundedPlate("Confirm", {5.2f, 1.6f}, kLeaf), "Confirm", kConfirmFont);

    // The row is one object so that the box and its sentence can be handled together through
    // consentNotice. The policy button hangs on the screen instead, so hiding the row would leave
    // it in place.
    SceneObject& consent = UiChild(screen, "Consent", kBottom, {0.0f, kConsentY}, {1000.0f, 120.0f});
    splash.consentNotice = &consent;
    SceneObject& box = UiChild(consent, "Agree", kCentre, {-420.0f, 0.0f}, kToggleSize);
    auto& boxImage = UiImage(box, RoundedPlate("Box", {0.9f, 0.9f}, kPaper));
    SceneObject& tick = UiChild(box, "Tick", kCentre, {0.0f, 0.0f}, {56.0f, 56.0f});
    auto& tickImage = UiImage(
        tick,
        MakeSprite("Tick", {.size = {0.56f, 0.56f}, .kind = engine::ShapeKind::Ellipse, .color = kLeaf}));
    // The tick lies on top of the box; without raycasts it lets a press through to the box, which
    // carries the toggle.
    tickImage.SetRaycastTarget(false);
    auto& toggle = box.AddComponent<engine::ui::Toggle>();
    // The box is the toggle's face and the tick is the graphic tied to its state. The sentence
    // beside the box is a sibling with raycasts off, so pressing the words does not switch the
    // toggle.
    toggle.SetTargetGraphic(&boxImage);
    toggle.SetGraphic(&tickImage);
    splash.igreeToogle = &toggle;
    Line(consent, "Text", kCentre, {kConsentTextX, 0.0f}, kConsentTextSize, "I agree to personalised ads",
         kConsentFont)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    SceneObject& policy = UiChild(screen, "PrivacyPolicy", kBottom, {0.0f, kPolicyY}, kPolicySize);
    splash.privacyPolicyButton =
        &UiButton(policy, RoundedPlate("Policy", {5.2f, 1.1f}, kPaper), "Privacy policy", kPolicyFont);
    return screen;
}

}  // namespace

// The order matters in the second half: the ad views come first, then the splash that refers to
// them, then the screens whose builders write into the splash, and the status line last on the
// canvas.
void BuildStartupScene(engine::Scene& scene) {
    SceneObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>().backgroundColor = kSky;

    // The services the later scenes rely on; each keeps itself alive across loads, and a second copy
    // (when the house goes back to the start) gives way to the live one.
    AddDataHub(scene.CreateObject("DataManager"));
    scene.CreateObject("FirebaseManager").AddComponent<Base::FirebaseManager>();

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.SetLayer(engine::Layers::UI);
    canvas.AddComponent<engine::ui::Canvas>();

    SceneObject& root = scene.CreateObject("AdsSplash");
    // Both ad views are children of the splash's object, so they share its lifetime and the
    // pointers the splash keeps to them stay valid as long as it does.
    auto& inter = root.CreateChild("InterstitialOpen").AddComponent<Base::Ads::AdmobInterstitial>();
    auto& rect = root.CreateChild("RectangleOpen").AddComponent<Base::Ads::AdmobMRec>();
    rect.adType = Base::Ads::AdType::MRecOpen;
    rect.adPosition = Base::Ads::BannerPos::TopCenter;
    auto& splash = root.AddComponent<Base::Ads::AdsSplash>();
    splash.interstitialAd = &inter;
    splash.bannerRectangleAd = &rect;
    // Build index 1 is the character selection; this scene itself is index 0.
    splash.loadSceneIndex = 1;
    splash.splashScreen = &BuildLoadingScreen(canvas, splash);
    splash.actionScreen = &BuildAgeGate(canvas, splash);
    // One status line over both screens: the loading steps, then the age gate's countdown.
    splash.textStatus = &Line(canvas, "Status", kBottom, {0.0f, kStatusY}, kStatusSize, "", kStatusFont);
}

}  // namespace scenes
