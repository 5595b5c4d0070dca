// The stairs repair task: the first tool panel lays three steps and six nails or bolts, the second brings
// the hammer and the screwdriver to finish them; once both have nothing left the panel leaves and the task
// is won.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelsManagerBase.h"

class C_InstrumentSelection;
class C_StepInstrument;
class C_Nail;
class C_Hammer;
class C_Screwdriver;

class C_StairsMananger : public LevelsManagerBase {
public:
    static inline engine::Ref<C_StairsMananger> instance;

    std::vector<engine::Ref<C_InstrumentSelection>> c_instrumentSelection;  // by tool id
    engine::Ref<C_StepInstrument> c_stepInstrument;
    engine::Ref<C_Nail> c_nail;
    engine::Ref<C_Hammer> c_hammer;
    engine::Ref<C_Screwdriver> c_screwdriver;
    // The hammer (0) and the screwdriver (1) as pictures lying on the second panel.
    std::array<engine::Ref<engine::SpriteRenderer>, 2> mh_instrumentSpriteRenderer;
    engine::Ref<engine::Transform> mh_panel_0;
    engine::Ref<engine::Transform> mh_panel_1;
    engine::Curve ac_panel_0_move;  // local y of panel 0
    engine::Curve ac_panel_1_move;  // local x of panel 1
    int _count = 0;                 // not read
    int _idInstrument = 0;          // the tool last chosen
    int _stepInstrument = 0;        // the stage: 0 steps, 1 fasteners, 2 tools
    int _idStepWork = 0;            // steps laid
    int _idMark = 0;                // fasteners placed

    // Tool ids.
    static constexpr int kStep = 0, kNail = 1, kBolt = 2, kHammer = 3, kScrewdriver = 4;
    static constexpr int kSteps = 3;
    static constexpr int kMarks = 6;
    static constexpr float kPanel0Parked = -6.5f;

    void OnCreate() override;
    void StartGame() override;
    void ActivPanel(int idPanel);
    void DiactivPanel(int idPanel);
    // Exactly six fasteners are placed: the hammer and the screwdriver may work.
    bool IsFullNail() const { return _idMark == kMarks; }
    void ChoiseInstrument(int idInstrument, engine::Ref<engine::Transform> tf);
    void DoneWorkInstrument(int idInstrument);

private:
    C_InstrumentSelection& icon(int id) const;
    void ShowPictures(bool hammer, bool screwdriver);
    void ApplyPanel0(float step);
    void ApplyPanel1(float step);
    engine::Routine IEPanel_0_Activ();
    engine::Routine IEPanel_0_Diactiv();
    engine::Routine IEPanel_1_Activ();
    engine::Routine IEPanel_1_Diactiv();
    engine::Routine IEWin();
};
