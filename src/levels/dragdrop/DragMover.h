// The drag-to-place pattern of every draggable prop: pick-up, drag, the drop test on release, the used
// flight to its place and the return flight home, and the entry slide or pop-in. A prop class supplies
// its row of numbers (MoverRow), its curves, its target test and its success call.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/C_Target.h"
#include "levels/dragdrop/MoverRow.h"

class DragMover : public engine::Behaviour {
public:
    // Roles every prop shares under these names (some props leave some unset).
    engine::Ref<C_Target> c_target;
    engine::Ref<engine::SceneObject> mh_parent;  // home parent
    engine::Ref<engine::Transform> mh_ray;       // ray anchor
    engine::Curve ac_returnX;
    engine::Curve ac_returnY;
    bool _activ = false;   // takes pointer input: ready at home, or held
    float _zStart = 0.0f;  // rest depth
    engine::Vector3 firstScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::BoxCollider> boxCollider;  // found on the object when none is set

    static constexpr const char* kUsedRoutine = "IEUsed";
    static constexpr const char* kReturnRoutine = "IEReturn";

    void OnCreate() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    const MoverRow& row() const { return row_; }
    // Between the pick-up and the release.
    bool held() const { return held_; }
    // From the start of the used flight until the next reset.
    bool placing() const { return placing_; }
    bool returning() const { return returning_; }

protected:
    enum class PointerPhase { Down, Drag, Up };

    explicit DragMover(const MoverRow& row) : row_(row) {}

    // Parents the item to `parent` (keeping its world placement where the row says so) at local (0,0,0),
    // takes the rest depth, clears _activ, gives it its home scale, resets the marker.
    void ResetHome(engine::SceneObject& parent);
    // Sends a ready item to a (new) home slot. An item that is held, flying home or placed only keeps the
    // slot: a held one flies there if it misses, a returning one lands there, a placed one never moves.
    void SlideTo(engine::Ref<engine::Transform> slot);
    void PopIn();
    // Starts the row's entry (a pop-in, or a slide to _usedPos or between the row's keys).
    void StartEntry();
    // Stops every routine of the item (entry and flights).
    void StopMotion();

    virtual engine::Curve& EntryCurve() = 0;
    virtual engine::Curve& UsedXCurve() = 0;
    virtual engine::Curve& UsedYCurve() = 0;
    virtual bool IsTarget(const engine::SceneObject& hit) const = 0;
    // The success call, at the end of the used flight.
    virtual void OnPlaced() = 0;

    // The prop's own "picked up during this press" flag.
    virtual bool& PressFlag() { return pressFlag_; }
    // Runs first on every pointer event, ready or not: takes the event for this item, and takes or keeps
    // the pointer lock where a level's items share one; false drops the event.
    virtual bool TakePointer(PointerPhase phase) {
        (void)phase;
        return true;
    }
    // Whether pointer down and drag of a ready item are taken (the books' one-in-flight rule).
    virtual bool AcceptsPointer() const { return true; }
    // First step of a release of an active item, which may act at once (a drop sound, taking the level's
    // one-in-flight turn); false drops the release.
    virtual bool TryStartRelease() { return true; }
    virtual void OnPickUp() {}
    // The marker shown at the pick-up and hidden at the release (the prop's c_target by default).
    virtual void ShowMarker();
    virtual void HideMarker();
    virtual void OnDragFrame() {}
    virtual void OnHit(const engine::RaycastHit& hit) { (void)hit; }
    virtual void OnMiss() {}
    // Takes where the used flight lands from the marker, which moves on to its next place; a prop may note
    // the spot or take its own slot.
    virtual engine::Vector3 TakeUsedTarget();
    // Curves of a local used flight that the scene authors whole (null: none).
    virtual engine::Curve* UsedZCurve() { return nullptr; }
    virtual engine::Curve* UsedScaleCurve() { return nullptr; }
    virtual void OnUsedStart() {}
    // After each placement of the used flight, with its step.
    virtual void OnUsedStep(float step) { (void)step; }
    // The home slot that SlideTo fills and a slide entry heads for (a null one where the prop has none).
    virtual engine::Ref<engine::Transform>& HomeSlot() { return noSlot_; }
    virtual engine::Vector3 HomePosition();
    virtual void OnReturnEnd() {}
    // The end of the entry, just before the item becomes ready.
    virtual void OnEntryEnd() {}
    // An entry that ends at once, the item ready where it stands.
    virtual bool EntryEndsAtOnce() const { return false; }
    // The local scale (s, s, 1) at the start and when flying home (the row's homeScale; 0: left alone).
    virtual float HomeScale() const { return row_.homeScale; }
    // A moving point the used flight lands on: its end keys follow it every step (null: none).
    virtual const engine::Transform* UsedEndAnchor() const { return nullptr; }

    engine::Vector3 RayOrigin() const;
    // Whether the last release's drop test met any collider at all (read in OnMiss: a wrong place or none).
    bool dropHitAnything() const { return dropHitAnything_; }
    // The item's position in a flight's space.
    engine::Vector3 PositionIn(MoverSpace space) const;
    void PlaceIn(MoverSpace space, engine::Vector3 p);

private:
    void PickUp();
    // The entry's motion at one value of its curve.
    void PlaceEntry(float v);
    void TakeOver();
    // One step of each flight, run by CurveRun.
    void EntryStep(float step);
    void UsedStep(float step);
    void ReturnStep(float step);
    engine::Routine IEActiv();
    engine::Routine IEUsed();
    engine::Routine IEReturn();

    // What the used flight's steps read, taken at its start.
    struct UsedFlight {
        float targetZ = 0.0f;
        engine::Curve* z = nullptr;
        engine::Curve* scale = nullptr;
    };

    MoverRow row_;
    UsedFlight used_;
    engine::Ref<engine::Transform> noSlot_;
    bool pressFlag_ = false;
    bool held_ = false;
    bool placing_ = false;
    bool returning_ = false;
    bool dropHitAnything_ = false;
};

namespace dragdrop {
// Replaces key i by a flat (t, v) key, adding keys up to i when the curve has fewer.
void Rekey(engine::Curve& curve, int i, float t, float v);
}  // namespace dragdrop
