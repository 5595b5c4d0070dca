// The numbers each drag prop is played with (click text, pick-up, drag depth, drop rays, flights, stars,
// entry), checked against the game's design so a changed number shows.
#include <gtest/gtest.h>

#include <string>

#include "levels/dragdrop/C_BedObjMuver.h"
#include "levels/dragdrop/C_BookMover.h"
#include "levels/dragdrop/C_DVDMover.h"
#include "levels/dragdrop/C_Dishes_2.h"
#include "levels/dragdrop/C_InstrumentMover.h"
#include "levels/dragdrop/C_PicturesMover.h"
#include "levels/dragdrop/C_ProductMove.h"
#include "levels/dragdrop/C_ShelfObjMuver.h"
#include "levels/dragdrop/C_ShoesMover.h"
#include "levels/dragdrop/C_TableObjMover.h"
#include "levels/dragdrop/C_ToyMover.h"
#include "levels/dragdrop/C_TrashMover.h"

namespace {

// One mover's expected numbers beside the row it is played with. The cases fill it by position, so
// the field order is part of every case: swapping two neighbouring floats such as starsZStep and
// usedSpeed would still compile and silently check the wrong numbers. A new field belongs at the
// end with a default, which leaves the existing cases valid.
struct RowCase {
    const char* mover;
    // A reference, not a copy: it binds to the mover class's own kRow, so the test reads the very
    // row the prop uses.
    const MoverRow& row;
    const char* clickText;
    MoverPickScale pickScale;
    bool restoreScale;
    int pickSound;
    bool pickOnFirstDrag;
    // The cases that set dragAtOwnZ (Desk, Dvd, Shoe) all expect 0 here.
    float dragZ;
    MoverRayFrom rayFrom;
    int rays;
    MoverStars stars;
    // Goes with stars: the Drop cases all expect 0.01, while the End cases expect negative steps
    // from -0.1 to -2.
    float starsZStep;
    // Share of the flight covered per second, so the duration is its inverse: 4 takes 0.25 s, 5
    // takes 0.2 s and 1.2 about 0.83 s.
    float usedSpeed;
    MoverEntry entry;
    float entrySpeed;
    float homeScale;  // 0: left as authored
    // From here on a case may stop early and take the defaults. To reach a later field it must
    // spell out those before it: Desk gives 2, false, 2 and then true to set dragAtOwnZ. Toy's 1.5
    // is a height above the start, whereas Trash's 4 is the top itself because its arcAbsolute is
    // true.
    float usedArc = 1.0f;
    bool arcAbsolute = false;  // the arc's top at usedArc itself, not usedArc above the start
    float returnSpeed = 2.0f;  // 0.5 s home
    bool dragAtOwnZ = false;
    bool dragTakesOver = false;
};

// Needs no world or item, since it only compares constants; how a mover acts on its row is left to
// the MoverPattern tests.
class MoverRowTest : public ::testing::TestWithParam<RowCase> {};

// Every check is an EXPECT, so one run lists all the numbers that differ in a row instead of
// stopping at the first. A new RowCase field takes effect only once it is compared here too.
TEST_P(MoverRowTest, PlaysWithTheDesignsNumbers) {
    const RowCase& c = GetParam();
    const MoverRow& r = c.row;
    // Made a std::string so that the characters are compared; two plain C strings would be
    // compared by address.
    EXPECT_EQ(std::string(r.clickText), c.clickText);
    EXPECT_EQ(r.pickScale, c.pickScale);
    // The factor matters only to rows that scale from their first scale, and those all share 1.5,
    // so it is no field of RowCase. Rows with One or Keep skip the check.
    if (c.pickScale == MoverPickScale::FirstScaleTimes) {
        EXPECT_FLOAT_EQ(r.pickFactor, 1.5f);
    }
    EXPECT_EQ(r.restoreScale, c.restoreScale);
    EXPECT_EQ(r.pickSound, c.pickSound);
    EXPECT_EQ(r.pickOnFirstDrag, c.pickOnFirstDrag);
    EXPECT_FLOAT_EQ(r.dragZ, c.dragZ);
    EXPECT_EQ(r.rayFrom, c.rayFrom);
    EXPECT_EQ(r.rays, c.rays);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_FLOAT_EQ(r.starsZStep, c.starsZStep);
    EXPECT_FLOAT_EQ(r.usedSpeed, c.usedSpeed);
    EXPECT_FLOAT_EQ(r.usedArc, c.usedArc);
    EXPECT_EQ(r.arcAbsolute, c.arcAbsolute);
    EXPECT_FLOAT_EQ(r.returnSpeed, c.returnSpeed);
    EXPECT_EQ(r.dragAtOwnZ, c.dragAtOwnZ);
    EXPECT_EQ(r.dragTakesOver, c.dragTakesOver);
    EXPECT_EQ(r.entry, c.entry);
    EXPECT_FLOAT_EQ(r.entrySpeed, c.entrySpeed);
    EXPECT_FLOAT_EQ(r.homeScale, c.homeScale);
}

// The usual pick-up sound as the int slot that pickSound holds; Product and Dish expect other
// slots.
constexpr int kTake = Slot(SoundDefine::TakeItems);

// The last argument names each test after its mover field, giving names like
// Movers/MoverRowTest.PlaysWithTheDesignsNumbers/Bed. The names must therefore be unique and hold
// only letters, digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Movers, MoverRowTest,
    ::testing::Values(
        RowCase{"Bed", C_BedObjMuver::kRow, "bed_obj", MoverPickScale::FirstScaleTimes, true, kTake, false,
                -4.0f, MoverRayFrom::SelfXYAnchorZ, 5, MoverStars::End, -0.5f, 1.2f, MoverEntry::PopIn, 0.8f,
                1.0f},
        RowCase{"Book", C_BookMover::kRow, "book", MoverPickScale::FirstScaleTimes, true, kTake, true, -4.0f,
                MoverRayFrom::Anchor, 5, MoverStars::End, -2.0f, 5.0f, MoverEntry::SlideX, 1.0f, 0.0f},
        RowCase{"Product", C_ProductMove::kRow, "fridge", MoverPickScale::One, false,
                Slot(SoundDefine::FridgeTake), true, -2.0f, MoverRayFrom::Self, 5, MoverStars::Drop, 0.01f,
                4.0f, MoverEntry::SlideY, 2.0f, 0.7f},
        RowCase{"Dish", C_Dishes_2::kRow, "stove", MoverPickScale::FirstScaleTimes, true, 8, false, -2.0f,
                MoverRayFrom::Self, 1, MoverStars::Drop, 0.01f, 5.0f, MoverEntry::PopIn, 0.8f, 0.0f},
        RowCase{"ShelfObject", C_ShelfObjMuver::kRow, "shelf_obj_muver", MoverPickScale::One, false, kTake,
                false, -4.0f, MoverRayFrom::Self, 5, MoverStars::Drop, 0.01f, 5.0f, MoverEntry::SlideY, 2.0f,
                0.5f},
        RowCase{"Pictures", C_PicturesMover::kRow, "pictures", MoverPickScale::One, false, kTake, false,
                -5.0f, MoverRayFrom::Anchor, 5, MoverStars::End, -2.0f, 5.0f, MoverEntry::LocalSlideX, 2.0f,
                0.5f, 4.0f},
        RowCase{"Desk",
                C_TableObjMover::kRow,
                "table_cabinet",
                MoverPickScale::FirstScaleTimes,
                true,
                kTake,
                true,
                0.0f,
                MoverRayFrom::Anchor,
                5,
                MoverStars::End,
                -0.1f,
                4.0f,
                MoverEntry::PopIn,
                0.8f,
                0.0f,
                2.0f,
                false,
                2.0f,
                true},
        RowCase{"Trash",
                C_TrashMover::kRow,
                "trash",
                MoverPickScale::FirstScaleTimes,
                true,
                kTake,
                false,
                -5.0f,
                MoverRayFrom::Anchor,
                5,
                MoverStars::End,
                -0.5f,
                1.2f,
                MoverEntry::PopIn,
                0.8f,
                0.0f,
                4.0f,
                true,
                2.0f,
                false,
                true},
        RowCase{"Dvd",
                C_DVDMover::kRow,
                "tv",
                MoverPickScale::Keep,
                false,
                kTake,
                false,
                0.0f,
                MoverRayFrom::Anchor,
                5,
                MoverStars::End,
                -0.1f,
                4.0f,
                MoverEntry::PopIn,
                0.8f,
                0.0f,
                1.0f,
                true,
                2.0f,
                true},
        RowCase{"Shoe",
                C_ShoesMover::kRow,
                "shoes",
                MoverPickScale::FirstScaleTimes,
                true,
                kTake,
                false,
                0.0f,
                MoverRayFrom::Anchor,
                5,
                MoverStars::End,
                -0.1f,
                4.0f,
                MoverEntry::PopIn,
                0.8f,
                0.0f,
                1.0f,
                false,
                2.0f,
                true},
        RowCase{"Toy", C_ToyMover::kRow, "sofa", MoverPickScale::FirstScaleTimes, true, kTake, false, -4.0f,
                MoverRayFrom::SelfXYAnchorZ, 5, MoverStars::End, -0.5f, 1.2f, MoverEntry::PopIn, 0.8f, 0.0f,
                1.5f},
        RowCase{"LoftTool", C_InstrumentMover::kRow, "instrument_mover", MoverPickScale::FirstScaleTimes,
                true, kTake, false, -2.2f, MoverRayFrom::Anchor, 5, MoverStars::Drop, 0.01f, 5.0f,
                MoverEntry::Wait, 1.2f, 0.0f}),
    [](const auto& info) { return std::string(info.param.mover); });

}  // namespace
