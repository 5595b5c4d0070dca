// The step carrier of the stairs: a plank chosen by the step icon, carried to a free step slot.
#pragma once

#include <vector>

#include "levels/cleaning/C_StepTarget.h"
#include "levels/cleaning/StairsCarrier.h"

class C_StepInstrument : public StairsCarrier {
public:
    std::vector<engine::Ref<C_StepTarget>> c_stepTarget;  // every slot
    engine::Ref<engine::Transform> mh_stairs;             // the drawn plank
    std::vector<engine::Ref<C_StepTarget>> l_allStep;     // slots still free
    engine::Ref<C_StepTarget> _usedTarget;

    // Parked, inactive, every slot free and hidden.
    void StartGame();
    void ActivGame();

protected:
    engine::Transform& drawn() const override { return *mh_stairs; }
    engine::Vector3 parkedAt() const override { return {-0.55f, -5.0f, 0.0f}; }
    engine::Vector3 rayCentre() const override { return transform().position(); }
    std::string_view targetTag() const override { return "StepTarget"; }
    void ActivTargets() override;
    void DiactivTargets() override;
    void TakeTarget(engine::SceneObject& target) override;
    int carried() const override { return 0; }
    bool FillTarget(engine::SceneObject& target, int carried) override;
    int doneWorkId(int) const override { return 0; }
};
