/*
 * Registers the ad settings and two object templates, one for the ads manager and one for the
 * main-thread dispatcher. The settings are built at registration, whereas the templates hold
 * functions that build their trees on a root they are given. BuildAdsManager makes one canvas for
 * the toast and the banner interstitial, puts each ad helper on its own child of the root, and
 * ends by linking the helpers to the AdsManager on the root itself. The layout constants feed the
 * two overlay builders, which get their elements from the scene builder helpers.
 */
#include "scenes/ads/AdsAssets.h"

#include <memory>

#include "Base/MainThreadDispatcher.h"
#include "ads/AdmobAppOpen.h"
#include "ads/AdmobHelper.h"
#include "ads/AdmobMRec.h"
#include "ads/AdmobMRecInter.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/AdsToast.h"
#include "ads/IronHelper.h"
#include "ads/MaxHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/Authoring.h"

namespace scenes {
namespace {

using namespace Base::Ads;

// --- Authored values --------------------------------------------------------------------------------
// AdMob serves everything; the other networks stay listed out (their adapters are inert).
AdUnitId AdmobUnits(const char* platform) {
    // A std::string is needed here so that + joins text; two plain character pointers could not be
    // added. With "android" the banner id becomes "house-android/banner", while the app id uses a
    // dash instead of a slash: "house-android-app".
    const std::string p = platform;
    AdUnitId ids;
    ids.appId = "house-" + p + "-app";
    ids.bannerUnitId = "house-" + p + "/banner";
    ids.interUnitId = "house-" + p + "/interstitial";
    ids.rewaredUnitId = "house-" + p + "/rewarded";
    ids.appOpenUnitId = "house-" + p + "/app-open";
    ids.mrecUnitId = "house-" + p + "/mrec";
    ids.interOpenHighUnitId = "house-" + p + "/interstitial-open-high";
    ids.interOpenMediumUnitId = "house-" + p + "/interstitial-open-medium";
    ids.interOpenAllUnitId = "house-" + p + "/interstitial-open-all";
    ids.mrecOpenHighUnitId = "house-" + p + "/mrec-open-high";
    ids.mrecOpenMediumUnitId = "house-" + p + "/mrec-open-medium";
    ids.mrecOpenAllUnitId = "house-" + p + "/mrec-open-all";
    ids.rewardInterUnitId = "house-" + p + "/rewarded-interstitial";
    ids.mrecInterUnitId = "house-" + p + "/mrec-interstitial";
    return ids;
}

// Selects ADMOB as the only listed network and as the source of both the banner and the MRec. Both
// platforms get ids of the same shape, differing only in the platform part. Fields not set here
// keep the defaults of AdsSettings.
std::shared_ptr<AdsSettings> MakeSettings() {
    auto s = std::make_shared<AdsSettings>();
    s->adsNetWork = {AdMediation::ADMOB};
    s->useBanner = AdMediation::ADMOB;
    s->bannerPosition = BannerPos::BottomCenter;
    s->useMRec = AdMediation::ADMOB;
    s->showADMOB = true;
    s->ADMOB_Android = AdmobUnits("android");
    s->ADMOB_iOS = AdmobUnits("ios");
    s->urlPrivacyPolicyANDROID = "https://example.com/house/privacy";
    s->urlPrivacyPolicyIOS = "https://example.com/house/privacy";
    return s;
}

// ---- Layout of the ads overlay (reference pixels, 1080 x 1920) ----
constexpr int kOverlayOrder = 20000;  // over the game's canvases, under the SDK's own ad screen
// The toast stands just below the top row of buttons: the tasks keep the pieces to drag low on the screen.
constexpr engine::Vector2 kToastSize{900.0f, 160.0f};
// With a height of 160 and a centred pivot, the toast covers 180 to 340 below the top edge.
constexpr float kToastY = -260.0f;  // its centre, below the top edge
constexpr engine::Vector2 kToastMessage{860.0f, 90.0f};
// Measured up from the content's centre, while kToastBarY is measured up from its bottom edge. The
// message's lower edge is at 80 + 22 - 45 = 57 above the bottom and the bar's upper edge at 30 +
// 15 = 45, which leaves a gap of 12. Changing either offset, the message height or the bar height
// changes that gap.
constexpr float kToastMessageY = 22.0f;
constexpr float kToastBarY = 30.0f;
constexpr float kToastFont = 46.0f;
constexpr engine::Vector2 kToastBar{760.0f, 30.0f};
constexpr float kPanelTextY = -300.0f;
constexpr float kPanelFont = 56.0f;
constexpr engine::Vector2 kCloseSize{420.0f, 150.0f};
// Measured up from the panel's bottom edge to the button's centre, so the 150 high button covers
// 245 to 395.
constexpr float kCloseY = 320.0f;

// Makes a centred text that starts empty and takes no pointer hits. The reference is returned so
// that the caller can hand the text to the component that will fill it.
engine::ui::Text& OverlayText(engine::SceneObject& parent, const char* name, engine::Vector2 anchor,
                              engine::Vector2 at, engine::Vector2 size, float font, engine::Color colour) {
    engine::SceneObject& go = UiChild(parent, name, anchor, at, size);
    auto& t = UiText(go, "", font, colour);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetRaycastTarget(false);
    return t;
}

// The toast of ad notices, near the top of the screen.
void BuildToast(engine::SceneObject& canvas) {
    // AdsToast goes on this outer object and the visible parts go under Content, so deactivating
    // Content alone leaves the component's own object active.
    engine::SceneObject& toastRoot = UiChild(canvas, "AdsToast", {0.5f, 1.0f}, {0.0f, kToastY}, kToastSize);
    engine::SceneObject& content = UiChild(toastRoot, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, kToastSize);
    auto& group = content.AddComponent<engine::ui::CanvasGroup>();
    // Sprite sizes here are the UI sizes divided by 100: 900 by 160 gives a plate of 9.0 by 1.6,
    // with corners of 1.6 * 0.3 = 0.48.
    UiImage(content,
            RoundedPlate("Toast", {kToastSize.x / 100.0f, kToastSize.y / 100.0f}, Rgb(0x2E2A33, 0.92f)))
        .SetRaycastTarget(false);
    auto& message = OverlayText(content, "Message", {0.5f, 0.5f}, {0.0f, kToastMessageY}, kToastMessage,
                                kToastFont, Rgb(0xFFFFFF));
    engine::SceneObject& loading = UiChild(content, "Loading", {0.5f, 0.0f}, {0.0f, kToastBarY}, kToastBar);
    // 7.6 by 0.3 is kToastBar divided by 100, written out here and again for the fill. A change to
    // kToastBar has to be carried into both to keep the proportions.
    UiImage(loading, RoundedPlate("ToastBar", {7.6f, 0.3f}, Rgb(0x55505C))).SetRaycastTarget(false);
    engine::SceneObject& fill = UiChild(loading, "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Replaces the zero size and centre anchors given above, so the fill starts out covering the
    // whole bar; from then on it follows the slider's value.
    engine::ui::RectOf(fill).Stretch();
    UiImage(fill, RoundedPlate("ToastFill", {7.6f, 0.3f}, Rgb(0xF5B82E))).SetRaycastTarget(false);
    auto& slider = loading.AddComponent<engine::ui::Slider>();
    slider.SetFillRect(&engine::ui::RectOf(fill));
    slider.SetInteractable(false);
    // The fields are set after AddComponent returns, so code that runs inside that call cannot
    // rely on them.
    auto& toast = toastRoot.AddComponent<AdsToast>();
    toast.content = &content;
    toast.contentTransform = &content.transform();
    toast.canvasGroup = &group;
    toast.loadingObject = &loading;
    toast.message = &message;
    toast.loadingSlider = &slider;
}

// The banner interstitial: a dimmed full-screen panel around the rectangle ad, with its countdown and,
// once it has run out, a close button.
void BuildBannerInterstitial(engine::SceneObject& canvas, AdmobMRecInter& view) {
    engine::SceneObject& panel =
        UiChild(canvas, "BannerInterstitial", {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The anchors now span the parent and the 1080 by 1920 size above no longer counts, so the
    // dimming also covers screens of other proportions.
    engine::ui::RectOf(panel).Stretch();
    // No sprite, just black at 0.8 alpha. Unlike the toast's images, this one keeps its default
    // raycast setting.
    UiImage(panel, nullptr, Rgb(0x000000, 0.8f));
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    view.content = &group;
    view.timeEnableCloseStatus = &OverlayText(panel, "Countdown", {0.5f, 1.0f}, {0.0f, kPanelTextY},
                                              {980.0f, 120.0f}, kPanelFont, Rgb(0xFFFFFF));
    engine::SceneObject& close = UiChild(panel, "Close", {0.5f, 0.0f}, {0.0f, kCloseY}, kCloseSize);
    // The plate is kCloseSize divided by 100. UiButton sizes its label from the rectangle set on
    // the line above, so the two calls cannot be swapped.
    view.closeButton = &UiButton(close, RoundedPlate("Close", {4.2f, 1.5f}, Rgb(0xFFFFFF)), "Close", 60.0f);
    view.adType = AdType::MRecInter;
    view.adPosition = BannerPos::Center;
}

void BuildAdsManager(engine::SceneObject& root) {
    engine::SceneObject& canvas = root.CreateChild("AdsCanvas");
    // Has to come before the overlay builders run, because UiChild copies the layer from the
    // parent when it creates a child.
    canvas.SetLayer(engine::Layers::UI);
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(kOverlayOrder);
    auto& admob = root.CreateChild("AdmobHelper").AddComponent<AdmobHelper>();
    auto& mrec = root.CreateChild("AdmobMRec").AddComponent<AdmobMRec>();
    mrec.adType = AdType::MRec;
    mrec.adPosition = BannerPos::BottomCenter;
    auto& mrecInter = root.CreateChild("AdmobMRecInter").AddComponent<AdmobMRecInter>();
    // Fills in the view's content, countdown and close button, so the component has to exist
    // first.
    BuildBannerInterstitial(canvas, mrecInter);
    auto& appOpen = root.CreateChild("AdmobAppOpen").AddComponent<AdmobAppOpen>();
    admob.mRec = &mrec;
    admob.mRecInter = &mrecInter;
    admob.appOpen = &appOpen;
    BuildToast(canvas);
    auto& iron = root.CreateChild("IronHelper").AddComponent<IronHelper>();
    auto& max = root.CreateChild("MaxHelper").AddComponent<MaxHelper>();
    // Added last, once every helper it points to exists. The iron and max helpers are linked as
    // well, although the settings list only ADMOB.
    auto& manager = root.AddComponent<AdsManager>();
    manager.admob = &admob;
    manager.iron = &iron;
    manager.max = &max;
    manager.isDebug = false;
}

}  // namespace

// The ads types are found here without their namespace because the using directive in the unnamed
// namespace above also reaches this scope.
void RegisterAds(engine::Resources& resources) {
    resources.Register<AdsSettings>(AdsSettings::fileName, MakeSettings());
    // BuildAdsManager is passed, not called, so registering creates no scene objects. The same key
    // serves as the resource's name and the template's name.
    resources.Register<engine::Template>(
        AdsManager::kResource, std::make_shared<engine::Template>(AdsManager::kResource, &BuildAdsManager));
    resources.Register<engine::Template>(
        Base::MainThreadDispatcher::kResource,
        std::make_shared<engine::Template>(
            Base::MainThreadDispatcher::kResource,
            [](engine::SceneObject& root) { root.AddComponent<Base::MainThreadDispatcher>(); }));
}

}  // namespace scenes
