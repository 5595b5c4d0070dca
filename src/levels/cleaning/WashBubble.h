// One soap bubble of a wash-and-wipe level's pool: made where the washing tool scrubs, it pops in, pulses,
// and fades under the rag until it counts. C_BubleWindow and C_BubleMirror configure it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// The numbers in which the pooled bubbles differ: how one fades away and what is left of it once counted.
struct BubbleRow {
    float fadeThreshold;  // a bubble fades while its alpha is above this, then counts
    float fadeStep;       // per fading frame, or per second when fadePerSecond
    bool fadePerSecond;
    bool countedGoesHome;  // a counted bubble goes back to its local origin
    bool countedHides;     // a counted bubble's drawn part is hidden
    bool startShows;       // a bubble's reset shows its drawn part
};

namespace bubble {
inline constexpr float kPopSpeed = 1.0f;
inline constexpr float kPulseSpeed = 0.3f;
}  // namespace bubble

class WashBubble : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mh_spriteRenderer;
    std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
    engine::Curve ac_activBuble;  // pop-in scale
    engine::Curve ac_workBuble;   // idle pulse scale
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

    const BubbleRow& row() const { return row_; }

    // Back at its local origin, collider on, nothing running.
    void StartGame();
    // Placed at pos (its own z kept), a random sprite, full alpha, popping in.
    void ActivBuble(engine::Vector3 pos);
    void ReloadedScale();

    bool counted() const;

protected:
    explicit WashBubble(const BubbleRow& row) : row_(row) {}

    // One fading frame of this bubble: fades it while its alpha is above the threshold, else counts it
    // (the action first, when given); true once counted.
    bool Clear(const std::function<void()>& action);
    // The drawn part that scales (mh_buble).
    virtual engine::Transform& drawnPart() const = 0;
    // Tells the manager a bubble is wiped away.
    virtual void ReportWiped() = 0;

private:
    engine::Routine IEActivBuble();
    engine::Routine IEWorkBuble();
    void ApplyPop(float step);
    void ApplyPulse(float step);
    engine::BoxCollider* collider() const;

    BubbleRow row_;
};
