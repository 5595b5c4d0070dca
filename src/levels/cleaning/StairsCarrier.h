// What the stairs' step carrier and fastener carrier share: chosen by an icon tap, carried while the
// pointer button is held (polled every frame, not pointer events on their own collider), and at the
// release either placed into the first free target that the five drop rays meet or dropped to fall away.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

class C_StairsMananger;

class StairsCarrier : public engine::Behaviour {
public:
    engine::Ref<C_StairsMananger> c_stairsMananger;
    engine::Curve ac_returnX;  // world x and y of the move into a target; both keys rewritten before each use
    engine::Curve ac_returnY;
    engine::Vector3 _posTarget;  // world position of the target being filled
    bool _activ = false;         // chosen: follows the pointer
    engine::Ref<engine::BoxCollider> boxCollider;

    void OnCreate() override;
    void OnUpdate() override;

    static constexpr float kUsedSpeed = 5.0f;
    static constexpr float kFallSpeed = 2.0f;
    static constexpr float kFallEnd = 3.0f;
    static constexpr float kFallPerSecond = 16.0f;
    static constexpr float kSpinDegrees = 500.0f;

protected:
    // The drawn child that spins while the item falls.
    virtual engine::Transform& drawn() const = 0;
    virtual engine::Vector3 parkedAt() const = 0;
    virtual engine::Vector3 rayCentre() const = 0;
    virtual std::string_view targetTag() const = 0;
    // Every free target shown and blinking, or hidden.
    virtual void ActivTargets() = 0;
    virtual void DiactivTargets() = 0;
    // The hit target becomes the one being filled.
    virtual void TakeTarget(engine::SceneObject& target) = 0;
    // What is carried now; a placement keeps what it was let go with, as a tap during its flight may
    // choose again.
    virtual int carried() const = 0;
    // The target takes the look of what was carried and leaves the free list; false, changing nothing,
    // when it is no longer free (an earlier flight filled it).
    virtual bool FillTarget(engine::SceneObject& target, int carried) = 0;
    // The id a placement of what was carried reports to the manager.
    virtual int doneWorkId(int carried) const = 0;

    // The free list refilled with every target, each hidden; every free target shown or hidden.
    template <class Target>
    static void Refill(std::vector<engine::Ref<Target>>& free, const std::vector<engine::Ref<Target>>& all) {
        free.clear();
        for (const auto& target : all) {
            free.push_back(target);
            target->Diactiv();
        }
    }
    template <class Target>
    static void ActivAll(const std::vector<engine::Ref<Target>>& free) {
        for (const auto& target : free) target->Activ();
    }
    template <class Target>
    static void DiactivAll(const std::vector<engine::Ref<Target>>& free) {
        for (const auto& target : free) target->Diactiv();
    }
    // The target's component taken off the free list (and cleared as the one being filled); null when it
    // is not free.
    template <class Target>
    static engine::Ref<Target> TakeFree(std::vector<engine::Ref<Target>>& free, engine::Ref<Target>& used,
                                        const engine::SceneObject& target) {
        const engine::Ref<Target> taken = target.GetComponent<Target>();
        const auto at = std::find(free.begin(), free.end(), taken);
        if (!taken || at == free.end())
            return nullptr;
        free.erase(at);
        if (used == taken)
            used = nullptr;
        return taken;
    }

    // Parked and inactive.
    void Park();
    // Chosen: active, the drawn child upright.
    void Choose();

private:
    void Release();
    void ApplyUsed(float step);
    // One placement's flight and landing; several may be under way when the icon is tapped in flight.
    engine::Routine IEUsed(engine::Ref<engine::SceneObject> target, int carriedThen);
    engine::Routine IEReturn();
};
