/*
 * Leads the stairs level through two tool panels. StartGame resets the tools and slides in panel
 * 0; DoneWorkInstrument counts laid steps, then filled marks, and the last mark slides panel 0
 * out, which brings in panel 1 for the hammer and screwdriver. DiactivPanel(1) closes that one
 * once both tools have empty mark lists, and its routine ends by starting IEWin. Icon presses
 * arrive through ChoiseInstrument.
 */
#include "levels/cleaning/C_StairsMananger.h"

#include "engine/core/SceneObject.h"
#include "game/C_Arrows.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_InstrumentSelection.h"
#include "levels/cleaning/C_Nail.h"
#include "levels/cleaning/C_Screwdriver.h"
#include "levels/cleaning/C_StepInstrument.h"
#include "levels/dragdrop/CurveRun.h"

void C_StairsMananger::OnCreate() {
    // The screwdriver's OnUpdate calls through instance, so this has to run before its first
    // frame.
    instance = engine::Ref<C_StairsMananger>(this);
}

C_InstrumentSelection& C_StairsMananger::icon(int id) const {
    return *c_instrumentSelection.at(static_cast<std::size_t>(id));
}

void C_StairsMananger::ShowPictures(bool hammer, bool screwdriver) {
    // False leaves a picture as it is rather than hiding it, so ShowPictures(false, true) touches
    // only the screwdriver's.
    if (hammer)
        mh_instrumentSpriteRenderer[0]->sceneObject().SetActive(true);
    if (screwdriver)
        mh_instrumentSpriteRenderer[1]->sceneObject().SetActive(true);
}

void C_StairsMananger::StartGame() {
    // A visit left with the screwdriver on a bolt leaves hint arrows on the marks; this one starts bare.
    if (C_Arrows::mc_this)
        C_Arrows::mc_this->f_DiectivArrow();
    // Closing panel 1 switches both tools off, so a replay has to bring them back.
    c_hammer->sceneObject().SetActive(true);
    c_screwdriver->sceneObject().SetActive(true);
    for (int id : {kStep, kNail, kHammer}) icon(id).DiactivSelection();
    c_stepInstrument->StartGame();
    c_nail->StartGame();
    c_screwdriver->StartGame();
    c_hammer->StartGame();
    ShowPictures(true, true);
    const engine::Vector3 p0 = mh_panel_0->localPosition();
    mh_panel_0->SetLocalPosition({p0.x, kPanel0Parked, p0.z});
    const engine::Vector3 p1 = mh_panel_1->localPosition();
    // The slide in follows this same curve, so its start value puts the panel where that slide
    // begins.
    mh_panel_1->SetLocalPosition({ac_panel_1_move.Evaluate(0.0f), p1.y, p1.z});
    _idStepWork = 0;
    _idMark = 0;
    _idInstrument = 0;
    _stepInstrument = 0;
    ActivPanel(0);
}

void C_StairsMananger::ActivPanel(int idPanel) {
    if (idPanel == 0) {
        StartRoutine("IEPanel_0_Activ", IEPanel_0_Activ());
        return;
    }
    if (idPanel != 1)
        return;
    // When every mark took a bolt the hammer has nothing to drive, and its icon stays dimmed.
    if (!c_hammer->l_allMark.empty())
        icon(kHammer).ActivSelection();
    ShowPictures(true, true);
    StartRoutine("IEPanel_1_Activ", IEPanel_1_Activ());
}

void C_StairsMananger::DiactivPanel(int idPanel) {
    if (idPanel == 0) {
        StartRoutine("IEPanel_0_Diactiv", IEPanel_0_Diactiv());
        return;
    }
    if (idPanel != 1)
        return;
    // If the hammer finishes first, its picture returns and its icon dims but the panel stays;
    // after the screwdriver's last bolt both lists are empty and the slide out starts.
    const bool screwdriverDone = c_screwdriver->l_allMark.empty();
    const bool hammerDone = c_hammer->l_allMark.empty();
    if (screwdriverDone)
        ShowPictures(false, true);
    if (hammerDone) {
        ShowPictures(true, false);
        icon(kHammer).DiactivSelection();
    }
    if (screwdriverDone && hammerDone)
        StartRoutine("IEPanel_1_Diactiv", IEPanel_1_Diactiv());
}

void C_StairsMananger::ChoiseInstrument(int idInstrument, engine::Ref<engine::Transform> tf) {
    _idInstrument = idInstrument;
    switch (idInstrument) {
        case kStep:
            c_stepInstrument->ActivGame();
            break;
        case kNail:
        case kBolt:
            // The carrier wants 0 or 1 as an index into its sprite pairs, not the panel's tool id.
            c_nail->ActivGame(idInstrument == kNail ? 0 : 1);
            break;
        case kHammer:
            c_hammer->ActivGame(tf);
            // The tool itself is now in use, so its picture leaves the panel until ShowPictures
            // brings it back.
            mh_instrumentSpriteRenderer[0]->sceneObject().SetActive(false);
            break;
        case kScrewdriver:
            c_screwdriver->ActivGame(tf);
            mh_instrumentSpriteRenderer[1]->sceneObject().SetActive(false);
            break;
        default:
            break;
    }
}

void C_StairsMananger::DoneWorkInstrument(int idInstrument) {
    // 0 is a laid step; C_Nail reports idBolt + 1, so a nail comes as 1 and a bolt as 2, and both
    // count as a filled mark.
    if (idInstrument == 0) {
        _idStepWork += 1;
        if (_idStepWork == kSteps) {
            _stepInstrument = 1;
            icon(kStep).DiactivSelection();
            icon(kNail).ActivSelection();
        }
    } else if (idInstrument == 1 || idInstrument == 2) {
        _idMark += 1;
        if (_idMark == kMarks) {
            _stepInstrument = 2;
            DiactivPanel(0);
        }
    }
}

void C_StairsMananger::ApplyPanel0(float step) {
    const engine::Vector3 p = mh_panel_0->localPosition();
    mh_panel_0->SetLocalPosition({p.x, ac_panel_0_move.Evaluate(step), p.z});
}

void C_StairsMananger::ApplyPanel1(float step) {
    const engine::Vector3 p = mh_panel_1->localPosition();
    mh_panel_1->SetLocalPosition({ac_panel_1_move.Evaluate(step), p.y, p.z});
}

engine::Routine C_StairsMananger::IEPanel_0_Activ() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_StairsMananger::ApplyPanel0), 1.0f);
    co_await run;
    // Lit only after the slide, so a step cannot be picked while the panel is still moving in.
    icon(kStep).ActivSelection();
}

engine::Routine C_StairsMananger::IEPanel_0_Diactiv() {
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_StairsMananger::ApplyPanel0), 1.0f);
    co_await run;
    icon(kStep).DiactivSelection();
    icon(kNail).DiactivSelection();
    // Panel 1 comes in only after panel 0 has finished leaving.
    ActivPanel(1);
}

engine::Routine C_StairsMananger::IEPanel_1_Activ() {
    engine::Routine run = CurveRun(engine::Bind(this, &C_StairsMananger::ApplyPanel1), 2.0f);
    co_await run;
}

engine::Routine C_StairsMananger::IEPanel_1_Diactiv() {
    c_hammer->sceneObject().SetActive(false);
    c_screwdriver->sceneObject().SetActive(false);
    engine::Routine run = CurveRunBack(engine::Bind(this, &C_StairsMananger::ApplyPanel1), 1.0f);
    co_await run;
    icon(kHammer).DiactivSelection();
    // Started last, so the level is not reported done while the panel is still sliding.
    StartRoutine("IEWin", IEWin());
}

engine::Routine C_StairsMananger::IEWin() {
    OnDoneLevel();
    co_await IEReturnWin();
}
