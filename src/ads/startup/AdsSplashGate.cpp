// The age gate of the start-up scene: the year picker, the consent toggle, the privacy link, the confirm
// button and the countdown that goes on to the game whether or not the player answers.
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/startup/AdsSplash.h"
#include "analytics/FirebaseManager.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Base::Ads {

namespace {
// Used twice in the countdown routine: as the pause before the first frame is counted and again
// between the last line of text and the scene load.
constexpr float kCountdownStart = 0.25f;
constexpr float kConfirmWindow = 5.0f;  // the last seconds, counted down on screen
constexpr float kChooseWindow = 10.0f;
// With the default autoCloseTime of 30 seconds, an accepted pick gives the player a new countdown
// of 30 * 0.65 = 19.5 seconds.
constexpr float kRestartShare = 0.65f;  // an accepted pick restarts the countdown at this share

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}
void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button)
        button->SetInteractable(on);
}
}  // namespace

// Puts the gate in its unanswered state before its controls are wired. Each control is optional in
// the scene, so a missing reference skips its own step and the rest of the gate still works.
void AdsSplash::SetUpAgeGate() {
    if (privacyPolicyButton) {
        auto settings = AdsManager::SettingsAds();
        privacyLink_ = UsesIOSRecords() ? settings->urlPrivacyPolicyIOS : settings->urlPrivacyPolicyANDROID;
        // Without a link for this platform there is nothing to open, so the notice is hidden and
        // the button gets no listener.
        if (privacyLink_.empty()) {
            if (consentNotice)
                consentNotice->SetActive(false);
        } else {
            privacyPolicyButton->onClick.AddListener(engine::Bind(this, &AdsSplash::OnPrivacyPolicy));
        }
    }
    ShowConfirm(false);
    // The side labels show the years that a first press on either button would try, while the
    // middle stays blank until a pick is accepted.
    SetText(yearPrevButtonContent, std::to_string(_yearSelected - 1));
    SetText(yearNextButtonContent, std::to_string(_yearSelected + 1));
    SetText(yearSelectContent, "- - - -");
    if (yearPrevButton)
        yearPrevButton->onClick.AddListener(engine::Bind(this, &AdsSplash::OnYearPrev));
    if (yearNextButton)
        yearNextButton->onClick.AddListener(engine::Bind(this, &AdsSplash::OnYearNext));
    if (yearConfirmButton)
        yearConfirmButton->onClick.AddListener(engine::Bind(this, &AdsSplash::OnConfirm));
    if (igreeToogle) {
        // The reset comes before the listener is added; the other way round it could reach
        // OnConsentChanged and write the consent preference without any action by the player.
        igreeToogle->SetIsOn(false);
        igreeToogle->onValueChanged.AddListener(engine::Bind(this, &AdsSplash::OnConsentChanged));
    }
}

void AdsSplash::ShowConfirm(bool shown) {
    if (yearConfirmButton)
        yearConfirmButton->sceneObject().SetActive(shown);
}

void AdsSplash::OnPrivacyPolicy() {
    engine::application().OpenURL(privacyLink_);
    FirebaseManager::LogEvent("year_confirm_click_none");
}

void AdsSplash::OnYearPrev() {
    yearSelected(_yearSelected - 1);
    consentIsOn(true);
}

void AdsSplash::OnYearNext() {
    yearSelected(_yearSelected + 1);
    consentIsOn(true);
}

void AdsSplash::OnConsentChanged(bool on) {
    consentIsOn(on);
}

void AdsSplash::consentIsOn(bool value) {
    _consentIsOn = value;
    // The toggle is updated without notifying, because its listener is OnConsentChanged, which
    // calls back into this setter.
    if (igreeToogle)
        igreeToogle->SetIsOnWithoutNotify(value);
    engine::prefs().SetInt(kConsentKey, value ? 1 : 0);
    engine::prefs().Save();
}

// Tries a birth year and moves the picker only when the resulting age is accepted. If the current
// year is 2024, then 2015 gives 9 and is accepted, while 2016 gives 8 and 1964 gives 60, and both
// are refused. A refusal leaves _yearSelected and the labels alone and disables the button that
// led out of range, so the other button steps back from the last accepted year.
void AdsSplash::yearSelected(std::int32_t year) {
    const std::int32_t age = engine::clock().Now().Year() - year;
    tempAge = age;
    if (age >= kMinAge && age <= kMaxAge) {
        SetInteractable(yearPrevButton, true);
        SetInteractable(yearNextButton, true);
        AdsManager::Log("Age Select " + std::to_string(age));
        _yearSelected = year;
        acceptedAge_ = age;
        SetText(yearPrevButtonContent, std::to_string(year - 1));
        SetText(yearNextButtonContent, std::to_string(year + 1));
        SetText(yearSelectContent, std::to_string(year));
        // The running countdown has to stop before a new one starts, or both would go on to load
        // the next scene. This stops the component's other routines as well.
        StopAllRoutines();
        StartRoutine("IEAutoCloseAndLoadGame", IEAutoCloseAndLoadGame(autoCloseTime * kRestartShare));
    } else if (age < kMinAge) {
        AdsManager::LogError("Age Select too small " + std::to_string(age));
        SetInteractable(yearPrevButton, true);
        SetInteractable(yearNextButton, false);
        ShowConfirm(false);
    } else {
        AdsManager::LogError("Age Select too old " + std::to_string(age));
        SetInteractable(yearPrevButton, false);
        SetInteractable(yearNextButton, true);
        ShowConfirm(false);
    }
}

void AdsSplash::OnConfirm() {
    ShowConfirm(false);
    // Only an accepted pick passes the gate; a refused one counts as no answer.
    if (acceptedAge_ == 0) {
        FirebaseManager::LogEvent("year_confirm_click_none");
    } else {
        FirebaseManager::LogEvent("year_confirm_click", AnalyticParams{{"age", acceptedAge_}});
        isShowBanner(true);
    }
    // Stopping the countdown first keeps it from loading the scene a second time after the player
    // has confirmed.
    StopAllRoutines();
    StartRoutine("IELoadGameScene", IELoadGameScene());
}

// Counts frame time up to length, then loads the game scene. For a length of 19.5 the thanks line
// stays for about 9.5 seconds, the request to choose a year shows from 10 seconds left, and the
// last 5 are counted down.
engine::Routine AdsSplash::IEAutoCloseAndLoadGame(float length) {
    AdsManager::Log("DOAutoCloseAndLoadGame");
    float elapsed = 0.0f;
    co_await engine::Seconds{kCountdownStart};
    while (elapsed < length) {
        elapsed += engine::time().delta;
        const float left = length - elapsed;
        if (left <= kConfirmWindow) {
            SetStatusText("Auto close and show later in " + engine::text::Format(left, "#0") + "s");
            // Accepted ages from 50 to 59 keep their pick but get no confirm button; for them the
            // gate ends through the countdown.
            if (acceptedAge_ >= kMinAge && acceptedAge_ <= kConfirmMaxAge)
                ShowConfirm(true);
        } else {
            SetStatusText(left <= kChooseWindow ? "Choose your birthday year!"
                                                : "Thanks for choosing our game!");
        }
        co_await engine::NextFrame{};
    }
    SetStatusText("Thanks for choosing our game!");
    co_await engine::Seconds{kCountdownStart};
    // tempAge takes the age of refused picks too, so this event normally means that neither year
    // button was used.
    if (tempAge == 0)
        FirebaseManager::LogEvent("year_confirm_auto_close");
    co_await IELoadGameScene();
}

}  // namespace Base::Ads
