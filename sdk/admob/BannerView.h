// The stand-in SDK's banner view: loads into a strip at the top or bottom of the screen (or a custom
// place), shown until hidden or destroyed. A loaded view records one impression, with its paid value, the
// first time it is on screen. Handlers run on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "admob/Types.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace admob {

class BannerView {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    BannerView(std::string unitId, AdSize size, int x, int y);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Idempotent; a destroyed view loads nothing more.
    void Destroy();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
    // The player opens the banner's ad (tests and the window's tap).
    void Click();

    const std::string& adUnitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;

private:
    // Shared with pending load answers, which are dropped once the view is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string unitId_;
    AdSize size_;
    AdPosition position_ = AdPosition::Bottom;
    int x_ = 0, y_ = 0;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
    bool impressed_ = false;  // the loaded ad has been seen
    // What the player sees while the banner is loaded and shown.
    void Redraw();
    // Records the impression in the next frame when the loaded ad is still on screen then.
    void ImpressionSoon();
    engine::Ref<engine::SceneObject> drawn_;
};

}  // namespace admob
