/*
 * Runs a pooled bubble from placing to wiping. ActivBuble starts the pop-in, whose end starts a
 * pulse that keeps restarting itself until StopAllRoutines. Clear lowers the alpha call by call
 * and then counts the bubble by switching its collider off, which is the state counted() reads;
 * StartGame switches it on again for reuse.
 */
#include "levels/cleaning/WashBubble.h"

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "levels/dragdrop/CurveRun.h"

engine::BoxCollider* WashBubble::collider() const {
    return GetComponent<engine::BoxCollider>();
}

bool WashBubble::counted() const {
    const engine::BoxCollider* box = collider();
    // A bubble without a collider reads as not counted.
    return box && !box->enabled;
}

void WashBubble::StartGame() {
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (engine::BoxCollider* box = collider())
        box->enabled = true;
    StopAllRoutines();
    if (row_.startShows)
        drawnPart().sceneObject().SetActive(true);
}

void WashBubble::ActivBuble(engine::Vector3 pos) {
    // Zero scale keeps the bubble from showing at its old size before the pop-in's first step.
    drawnPart().SetLocalScale({0.0f, 0.0f, 1.0f});
    transform().SetPosition({pos.x, pos.y, transform().position().z});
    if (!ms_sprite.empty())
        mh_spriteRenderer->SetSprite(
            ms_sprite[static_cast<size_t>(engine::random().Range(0, static_cast<int>(ms_sprite.size())))]);
    _color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    mh_spriteRenderer->SetColor(_color);
    // A pulse left from earlier use would write the same scale as the pop-in, so it is stopped
    // first.
    StopAllRoutines();
    StartRoutine("IEActivBuble", IEActivBuble());
}

void WashBubble::ReloadedScale() {
    StartRoutine("IEWorkBuble", IEWorkBuble());
}

void WashBubble::ApplyPop(float step) {
    const float s = ac_activBuble.Evaluate(step);
    drawnPart().SetLocalScale({s, s, 1.0f});
}

void WashBubble::ApplyPulse(float step) {
    const float s = ac_workBuble.Evaluate(step);
    drawnPart().SetLocalScale({s, s, 1.0f});
}

engine::Routine WashBubble::IEActivBuble() {
    engine::Routine run = CurveRun(engine::Bind(this, &WashBubble::ApplyPop), bubble::kPopSpeed);
    co_await run;
    ReloadedScale();
}

engine::Routine WashBubble::IEWorkBuble() {
    engine::Routine run = CurveRun(engine::Bind(this, &WashBubble::ApplyPulse), bubble::kPulseSpeed);
    co_await run;
    ReloadedScale();
}

bool WashBubble::Clear(const std::function<void()>& action) {
    const BubbleRow& r = row_;
    // The test comes before the fade, so counting takes one more call. With threshold 0.5 and step
    // 0.2 a frame, alpha goes 0.8, 0.6, 0.4 over three calls, and the fourth counts.
    if (_color.a > r.fadeThreshold) {
        const float step = r.fadePerSecond ? r.fadeStep * engine::time().delta : r.fadeStep;
        _color.a -= step;
        mh_spriteRenderer->SetColor(engine::Color(1.0f, 1.0f, 1.0f, _color.a));
        return false;
    }
    if (action)
        action();
    // The collider is still on here, so counted() stays false during the action and this report.
    ReportWiped();
    if (engine::BoxCollider* box = collider())
        box->enabled = false;
    StopAllRoutines();
    if (r.countedGoesHome)
        transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (r.countedHides)
        drawnPart().sceneObject().SetActive(false);
    return true;
}
