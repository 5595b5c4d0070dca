// The manager of a wash-and-wipe level: dirt grows in while the washing tool slides in; when the washing
// is done the dirt goes and the rag comes; each wiped bubble counts down to the level's completion.
// C_WindowMananger and C_MirrorMananger configure it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "game/LevelsManagerBase.h"
#include "levels/cleaning/WashRules.h"

class WashingTool;
class WipingRag;

class WashManager : public LevelsManagerBase {
public:
    std::vector<engine::Ref<engine::SceneObject>> mh_mud;  // dirt spots, colliders tagged "Mud"
    engine::Curve ac_scaleMud;                             // scale of a spot growing in
    std::vector<engine::Vector3> l_pos;                    // free dirt positions while placing
    std::vector<engine::Vector3> _mudPos;                  // candidate local positions of the spots
    int _count = 0;                                        // bubbles still to wipe

    virtual const WashRules& rules() const = 0;

    void StartGame() override;
    // The washing is done: the wiping phase starts.
    void ActivReg();
    // A bubble is wiped away.
    void AddCount();
    void DoneGame();

protected:
    virtual WashingTool& washingTool() const = 0;
    virtual WipingRag& rag() const = 0;
    // Shows the dirt spots where the level puts them.
    virtual void PlaceMud() = 0;
    // After the count of bubbles to wipe is fixed, before the rag slides in.
    virtual void OnWipeStart() {}
    // After each counted bubble.
    virtual void OnBubbleCounted() {}

    // Spots 0 to 3 shown where they stand.
    void ShowAnimatedMud();
    // Every spot shown at a distinct random entry of _mudPos.
    void ShuffleMud();

private:
    engine::Routine IEStartGame();
    engine::Routine IEDone();
    void ApplyMudScale(float step);
};
