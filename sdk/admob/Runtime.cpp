/*
 * Keeps the process-wide settings behind a mutex and, for each World, a Runtime that drives timers
 * and the ad on screen from a frame phase. Loads, shows and closes queue their callbacks with
 * After, and Tick runs them on a later pass. Close is the one place where a show ends, whether by
 * timeout, by Destroy or through the sim functions.
 */
#include "admob/Runtime.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include "admob/AdScreen.h"
#include "admob/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "firebase/Host.h"
#include "firebase/Journal.h"
#include "firebase/Sim.h"

namespace admob::detail {
namespace {

// The mutex guards settings and raiseOnMain. The count is atomic instead, because workers lower it
// without taking the lock.
struct Shared {
    std::mutex mutex;
    sim::Settings settings;
    bool raiseOnMain = false;
    std::atomic<int> pendingInit{0};
};

Shared& S() {
    static Shared s;
    return s;
}

}  // namespace

// Returns a copy, so no caller holds the lock while using the settings.
sim::Settings CurrentSettings() {
    std::lock_guard lock(S().mutex);
    return S().settings;
}

bool RaiseOnMain() {
    std::lock_guard lock(S().mutex);
    return S().raiseOnMain;
}

void AddPendingInit(int delta) {
    S().pendingInit += delta;
}

void Record(std::string_view api, std::string args) {
    firebase::sim::Journal::Record(api, std::move(args));
}

Runtime::Runtime(engine::World& world) : world_(world) {
    phase_ = world.phases().Add(engine::Phase::Animate, 100, "admob",
                                [this] { Tick(world_.time().unscaledDelta); });
    const auto script = firebase::sim::DataFolder() / sim::kScriptFileName;
    std::error_code ec;
    // The error_code overload makes a failed file check count as "no script" instead of throwing.
    if (!firebase::sim::DataFolder().empty() && std::filesystem::exists(script, ec)) {
        sim::LoadScript(script);
    }
}

Runtime::~Runtime() = default;

Runtime& Runtime::Get(const char* what) {
    engine::World* w = engine::World::currentOrNull();
    if (!w) {
        throw std::logic_error(std::string("admob: ") + what + " needs a running game");
    }
    w->CheckMainThread(what);
    return w->Service<Runtime>();
}

// The timer list has no lock, so this belongs to the main thread.
void Runtime::After(float seconds, std::function<void()> fn) {
    timers_.push_back({seconds, std::move(fn)});
}

// Spreads fills evenly instead of at random, by saving up the rate per format. At 0.4 the credit
// runs 0.4, 0.8, 1.2 (fills, 0.2 left), 0.6, 1.0 (fills), so loads three and five of five succeed.
// The small tolerance absorbs float rounding in such sums.
bool Runtime::NextFills(Format format, float fillRate) {
    // The enum value is the index, so it must stay below the array's size of five.
    float& credit = fillCredit_[static_cast<std::size_t>(format)];
    credit += fillRate;
    if (credit >= 1.0f - 1e-4f) {
        credit -= 1.0f;
        return true;
    }
    return false;
}

void Runtime::Tick(float dt) {
    // Timers added while these run wait for the next frame.
    std::vector<Timer> due;
    std::vector<Timer> later;
    // Timers due in the same tick run in the order they were added, not by how overdue they are;
    // the event order of shows and closes relies on this.
    for (auto& t : timers_) {
        t.left -= dt;
        (t.left <= 0.0f ? due : later).push_back(std::move(t));
    }
    // Replaced before any callback runs, so a callback that calls After adds to the new list and
    // does not disturb the loop.
    timers_ = std::move(later);
    for (auto& t : due) {
        // A throwing handler loses the rest of its own callback, but the other due timers still
        // run.
        try {
            t.fn();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    }
    // Checked after the timers, since one of them may have closed the ad already.
    if (showing && autoClose) {
        showLeft -= dt;
        if (showLeft <= 0.0f) {
            Close(CurrentSettings().rewardOnAutoClose);
        }
    }
}

bool Runtime::Close(bool reward) {
    if (!showing) {
        return false;
    }
    // The show's state is moved out and cleared before any callback, so a repeated Close returns
    // false and the reward cannot be given twice.
    std::shared_ptr<FullScreenAd> ad = std::move(showing);
    std::function<void(const Reward&)> earned = std::move(onReward);
    showing = nullptr;
    // Needed because a moved-from std::function is not guaranteed to be empty.
    onReward = nullptr;
    autoClose = false;
    if (screen) {
        engine::Destroy(screen->sceneObject());
    }
    screen = nullptr;
    // The journal says true only if a reward handler was given; kinds shown without one record
    // false even when a reward was asked for.
    Record("admob.Closed", "{\"format\":\"" + std::string(ToString(ad->format())) +
                               "\",\"reward\":" + (reward && earned ? "true" : "false") + "}");
    const Reward what = CurrentSettings().reward;
    // The reward comes before the closed event. The capture keeps the ad alive until then, though
    // another ad may already be showing.
    After(0.0f, [ad, earned, reward, what] {
        if (reward && earned) {
            earned(what);
        }
        if (ad->OnAdFullScreenContentClosed) {
            ad->OnAdFullScreenContentClosed();
        }
    });
    return true;
}

}  // namespace admob::detail

namespace admob::sim {

void Configure(const Settings& settings) {
    std::lock_guard lock(detail::S().mutex);
    detail::S().settings = settings;
}

Settings Current() {
    return detail::CurrentSettings();
}

// Uses FindService rather than Get, so asking without a World gives nullopt instead of throwing.
std::optional<Format> Showing() {
    engine::World* w = engine::World::currentOrNull();
    auto* rt = w ? w->FindService<detail::Runtime>() : nullptr;
    if (!rt || !rt->showing) {
        return std::nullopt;
    }
    return rt->showing->format();
}

bool CloseShowing(bool reward) {
    engine::World* w = engine::World::currentOrNull();
    auto* rt = w ? w->FindService<detail::Runtime>() : nullptr;
    return rt && rt->Close(reward);
}

int PendingInitAnswers() {
    return detail::S().pendingInit.load();
}

void Reset() {
    // Workers finish first; an answer arriving after the count is zeroed would take it to -1.
    firebase::sim::JoinWorkers();
    {
        std::lock_guard lock(detail::S().mutex);
        detail::S().settings = sim::Settings{};
        detail::S().raiseOnMain = false;
    }
    detail::S().pendingInit = 0;
    firebase::sim::Journal::Clear();
}

}  // namespace admob::sim

namespace admob {

// Defined here because S() is visible only within this source file.
void MobileAds::RaiseEventsOnMainThread(bool on) {
    detail::Record("admob.RaiseEventsOnMainThread", on ? "true" : "false");
    std::lock_guard lock(detail::S().mutex);
    detail::S().raiseOnMain = on;
}

}  // namespace admob
