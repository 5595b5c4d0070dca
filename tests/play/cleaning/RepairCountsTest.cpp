// The counts of the cleaning and repair levels in single precision at 60 and at 30 frames a second, played
// through the real pointer path: drag frames that clear a spot or a cobweb and blows that drive a nail are
// counted by frames, the same at both; the turning of a bolt is timed, so it takes about half the frames
// at 30.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "RepairPlayFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "levels/cleaning/C_Broom.h"
#include "levels/cleaning/C_Hammer.h"
#include "levels/cleaning/C_MudCleaning.h"
#include "levels/cleaning/C_Screwdriver.h"
#include "levels/cleaning/C_Spiderweb.h"
#include "levels/cleaning/C_SpongeCleaning.h"
#include "levels/cleaning/C_TrashFloor.h"

namespace {

using engine::Vector3;

class RepairCountsTest;

struct CountCase {
    const char* name;
    int (RepairCountsTest::*measure)();
    int fps;
    int count;

    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name << "At" << c.fps; }
};

class RepairCountsTest : public RepairPlay, public ::testing::WithParamInterface<CountCase> {
public:
    RepairCountsTest() : RepairPlay(1.0f / static_cast<float>(GetParam().fps)) {}

    // Drag frames of the vacuum over one dirt spot, counted from its first fade to its going.
    int VacuumFrames() {
        StartHouse(RoomId::Bedroom);
        EnterFloor();
        C_TrashFloor* spot = &LastMudSpot();
        TakeVacuum();
        const Vector3 at = spot->transform().position();
        return FramesUntilGone(
            spot->sceneObject(), [&] { return spot->_color.a; },
            [&] {
                MoveTo({at.x, at.y, 0.0f});
            });
    }

    // Frames (of `approach`, then of holding still) in which the target's `value` fell or it went.
    int FramesUntilGone(const engine::SceneObject& target, const std::function<float()>& value,
                        const std::function<void()>& approach) {
        int frames = 0;
        float last = value();
        bool shown = true;
        auto observe = [&] {
            const bool now = target.activeInHierarchy();
            if ((shown && !now) || value() < last)
                ++frames;
            shown = now;
            last = value();
        };
        approach();
        observe();
        for (int frame = 0; frame < 600 && shown; ++frame) {
            finger.Hold(1);
            observe();
        }
        return frames;
    }

    // Drag frames of the broom over one spot.
    int BroomFrames() {
        C_MudCleaning& spot = *TakeBroom().c_mudCleaning[0];
        const Vector3 at = spot.transform().position();
        return FramesUntilGone(
            spot.sceneObject(), [&] { return spot._color.a; },
            [&] {
                MoveTo({at.x, at.y, 0.0f});
            });
    }

    // Drag frames of the sponge over one cobweb of start scale 1.
    int SpongeFrames() {
        StartHouse(RoomId::Loft);
        EnterLoft();
        Sweep();
        C_SpongeCleaning& sponge = *loft->c_spongeCleaning;
        if (!RunUntil([&] { return sponge._activ; }, 200))
            return -1;
        C_Spiderweb& web = *sponge.c_spiderweb[0];
        finger.PressAt(sponge.transform().position());
        const Vector3 at = web.transform().position();
        return FramesUntilGone(
            web.sceneObject(), [&] { return web._scale; },
            [&] {
                MoveTo({at.x, at.y, 0.0f});
            });
    }

    // Blows of the hammer on one nail, the button held all along.
    int Blows() {
        StartHouse(RoomId::Loft);
        EnterStairs();
        LaySteps();
        SetFasteners(C_StairsMananger::kMarks);
        C_Hammer& hammer = *m->c_hammer;
        finger.PressAt(iconOf(C_StairsMananger::kHammer).transform().position());
        const Vector3 at = mark(0).transform().position();
        MoveTo({at.x, at.y - C_Hammer::kBelowNail, 0.0f});
        if (!hammer._usedInstrument)
            return -1;
        const C_MarkTarget* nail = hammer._usedTarget.get();
        int blows = 0;
        for (int frame = 0; frame < 600 && std::count(hammer.l_allMark.begin(), hammer.l_allMark.end(), nail);
             ++frame) {
            const float before = hammer._time;
            finger.Hold(1);
            if (hammer._time < before)
                ++blows;
        }
        return blows;
    }

    // Shrinking calls on one bolt: the one at the catch, then one per frame of circling over the stairs.
    int Turns() {
        StartHouse(RoomId::Loft);
        EnterStairs();
        LaySteps();
        SetFasteners(0);
        C_Screwdriver& screwdriver = *m->c_screwdriver;
        finger.PressAt(iconOf(C_StairsMananger::kScrewdriver).transform().position());
        const Vector3 at = mark(0).transform().position();
        MoveTo({at.x, at.y, 0.0f});
        const C_MarkTarget* bolt = screwdriver._usedTarget.get();
        if (!bolt || !RunUntil([&] { return screwdriver._used; }, 60))
            return -1;
        int turns = bolt->mh_bolt->localScale().x < 1.0f ? 1 : 0;
        for (int frame = 0; frame < 600 && screwdriver._used; ++frame) {
            const float before = bolt->mh_bolt->localScale().x;
            const float a = static_cast<float>(frame) * 0.4f;
            finger.MoveToWorld({at.x + 0.5f * std::cos(a), at.y + 0.5f * std::sin(a), 0.0f});
            if (bolt->mh_bolt->localScale().x < before)
                ++turns;
        }
        return turns;
    }
};

TEST_P(RepairCountsTest, TakesItsCount) {
    EXPECT_EQ((this->*GetParam().measure)(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RepairCountsTest,
    ::testing::Values(CountCase{"VacuumFramesOnASpot", &RepairCountsTest::VacuumFrames, 60, 17},
                      CountCase{"VacuumFramesOnASpot", &RepairCountsTest::VacuumFrames, 30, 17},
                      CountCase{"BroomFramesOnASpot", &RepairCountsTest::BroomFrames, 60, 82},
                      CountCase{"BroomFramesOnASpot", &RepairCountsTest::BroomFrames, 30, 82},
                      CountCase{"SpongeFramesOnACobweb", &RepairCountsTest::SpongeFrames, 60, 82},
                      CountCase{"SpongeFramesOnACobweb", &RepairCountsTest::SpongeFrames, 30, 82},
                      CountCase{"HammerBlowsOnANail", &RepairCountsTest::Blows, 60, 4},
                      CountCase{"HammerBlowsOnANail", &RepairCountsTest::Blows, 30, 4},
                      CountCase{"ScrewdriverTurnsOfABolt", &RepairCountsTest::Turns, 60, 31},
                      CountCase{"ScrewdriverTurnsOfABolt", &RepairCountsTest::Turns, 30, 16}),
    [](const ::testing::TestParamInfo<CountCase>& info) {
        return std::string(info.param.name) + "At" + std::to_string(info.param.fps);
    });

}  // namespace
