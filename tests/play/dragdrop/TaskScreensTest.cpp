// Every task's first screen at the window's size: the pieces the player drags are big enough to take,
// and every label is big enough and plain against what it is written on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "DragPlayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/Font.h"
#include "engine/render/raster/Text.h"
#include "levels/dragdrop/DragMover.h"
#include "scenes/Authoring.h"

namespace {

// The camera shows 10 world units of height: 86.4 px a unit in the 486 x 864 window that a 540 x 960
// screen opens.
constexpr float kPxPerUnitWindow = 86.4f;
constexpr float kMinPiecePx = 64.0f;  // on the shorter side
constexpr float kMinLabelPx = 14.0f;
constexpr float kShapeRoom = 0.85f;  // of a shape's width that its label may take
constexpr float kEllipseRoom = 0.75f;
// A place's outline: a bright glow, so it stands out on the dark wood the rooms' furniture is made of.
constexpr float kMinMarkerOutlinePx = 6.0f;
constexpr float kMinGlowOnBlack = 7.0f;

struct TaskCase {
    E_Level task;
    RoomId room;
};

std::string CaseName(const ::testing::TestParamInfo<TaskCase>& info) {
    return Name(info.param.task);
}

class TaskScreens : public DragPlayTest, public ::testing::WithParamInterface<TaskCase> {
protected:
    void Enter() {
        StartHouse(GetParam().room);
        EnterTask(GetParam().task);
        RunFrames(150);  // entry slides and pop-ins end
        Shot(Name(GetParam().task) + "-first");
    }
};

float Scale(const engine::Transform& t) {
    const engine::Vector3 s = t.lossyScale();
    return std::min(std::fabs(s.x), std::fabs(s.y));
}

// Shrunk to nothing: not on the first screen at all (it pops in later, as the bed's pillows do).
bool Hidden(const engine::Transform& t) {
    return Scale(t) == 0.0f;
}

TEST_P(TaskScreens, PiecesAreBigEnoughToTake) {
    Enter();
    for (DragMover* piece : taskObject(GetParam().task).GetComponentsInChildren<DragMover>()) {
        const auto* r = piece->sceneObject().GetComponent<engine::SpriteRenderer>();
        if (!r || !r->sprite() || Hidden(piece->transform()))
            continue;
        const float side = std::min(r->sprite()->size.x, r->sprite()->size.y) * Scale(piece->transform());
        EXPECT_GE(side * kPxPerUnitWindow, kMinPiecePx) << piece->sceneObject().name();
    }
}

TEST_P(TaskScreens, LabelsAreBigAndPlain) {
    Enter();
    for (engine::SpriteRenderer* r :
         taskObject(GetParam().task).GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Sprite* s = r->sprite().get();
        if (!s || s->label.empty() || Hidden(r->transform()))
            continue;
        const std::string& name = r->sceneObject().name();
        const float em = s->labelSize > 0.0f ? s->labelSize : std::min(s->size.x, s->size.y) / 3.0f;
        EXPECT_GE(em * Scale(r->transform()) * kPxPerUnitWindow, kMinLabelPx) << name << " " << s->label;
        const engine::Color under = s->labelPlate.a > 0.0f ? s->labelPlate : s->color;
        if (under.a >= 0.5f) {
            EXPECT_GE(scenes::Contrast(s->labelColor, under), scenes::kLabelContrast)
                << name << " " << s->label;
        }
    }
}

// A label stays inside its shape with a margin (more in an ellipse, whose sides curve in), on one line
// unless the label breaks it itself.
TEST_P(TaskScreens, LabelsFitTheirShapes) {
    if (!engine::Font::Default().Loaded())
        GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    Enter();
    for (engine::SpriteRenderer* r :
         taskObject(GetParam().task).GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Sprite* s = r->sprite().get();
        if (!s || s->label.empty() || s->label.find('\n') != std::string::npos)
            continue;
        const float em = s->labelSize > 0.0f ? s->labelSize : std::min(s->size.x, s->size.y) / 3.0f;
        const engine::TextExtent text =
            engine::MeasureText(s->label, {.size = em * 100.0f, .wrap = false}, 0.0f);
        const float room = (s->shape == engine::ShapeKind::Ellipse ? kEllipseRoom : kShapeRoom) * s->size.x;
        EXPECT_LE(text.width / 100.0f, room) << r->sceneObject().name() << " " << s->label;
    }
}

// The ad notices show in the band under the top row of buttons (down to 340 of the reference screen's 1920
// px): no piece waits there.
TEST_P(TaskScreens, NoPieceWaitsUnderTheNoticeBand) {
    constexpr float kBandBottom = 5.0f - 340.0f / 192.0f;  // world y
    Enter();
    for (DragMover* piece : taskObject(GetParam().task).GetComponentsInChildren<DragMover>()) {
        const auto* r = piece->sceneObject().GetComponent<engine::SpriteRenderer>();
        if (!r || !r->sprite())
            continue;
        const float top =
            piece->transform().position().y + r->sprite()->size.y * 0.5f * Scale(piece->transform());
        EXPECT_LT(top, kBandBottom) << piece->sceneObject().name();
    }
}

// While a piece is held, the place it belongs to blinks in a strong outline.
TEST_P(TaskScreens, HeldPieceShowsItsPlacePlainly) {
    Enter();
    DragMover* held = nullptr;
    for (DragMover* piece : taskObject(GetParam().task).GetComponentsInChildren<DragMover>())
        if (!held && piece->_activ && piece->c_target)
            held = piece;
    if (!held)
        GTEST_SKIP() << "no piece with a place marker";
    const engine::Vector3 from = held->transform().position();
    finger.PressAt(from);
    finger.MoveToWorld({from.x + 0.3f, from.y + 0.5f, 0.0f});
    RunFrames(20);
    Shot(Name(GetParam().task) + "-held");
    const engine::SceneObject& spot = *held->c_target->mh_target;
    EXPECT_TRUE(spot.activeInHierarchy()) << held->sceneObject().name();
    const auto* r = spot.GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite());
    EXPECT_GE(r->sprite()->outlineWidth * kPxPerUnitWindow, kMinMarkerOutlinePx) << spot.name();
    EXPECT_GE(scenes::Contrast(r->sprite()->outlineColor, {0, 0, 0, 1}), kMinGlowOnBlack) << spot.name();
    finger.Release();
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskScreens,
    ::testing::Values(TaskCase{E_Level::dishes, RoomId::Kitchen}, TaskCase{E_Level::fridge, RoomId::Kitchen},
                      TaskCase{E_Level::stove, RoomId::Kitchen},
                      TaskCase{E_Level::tableKithen, RoomId::Kitchen}, TaskCase{E_Level::tv, RoomId::Room},
                      TaskCase{E_Level::window, RoomId::Room}, TaskCase{E_Level::shoes, RoomId::Room},
                      TaskCase{E_Level::sofa, RoomId::Room}, TaskCase{E_Level::books, RoomId::Canbinet},
                      TaskCase{E_Level::pictures, RoomId::Canbinet},
                      TaskCase{E_Level::tableCabinet, RoomId::Canbinet},
                      TaskCase{E_Level::trash, RoomId::Canbinet}, TaskCase{E_Level::bed, RoomId::Bedroom},
                      TaskCase{E_Level::cupboard, RoomId::Bedroom},
                      TaskCase{E_Level::mirror, RoomId::Bedroom}, TaskCase{E_Level::floor, RoomId::Bedroom},
                      TaskCase{E_Level::cleaning, RoomId::Loft}, TaskCase{E_Level::shelf, RoomId::Loft},
                      TaskCase{E_Level::stairs, RoomId::Loft}, TaskCase{E_Level::tableLoft, RoomId::Loft}),
    CaseName);

}  // namespace
