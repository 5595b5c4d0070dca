/*
 * Checks how the rays cast at release decide between placing an item and sending it home. A row of
 * kCases gives the ray count, the item's scale and the colliders in its way; the one test body
 * builds that scene, drags the item from slot A to the origin and waits for it to rest. The
 * outcome is then read from the probe item's placement counter and its record of the last miss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MoverStage.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace {

struct Box {
    std::string name;
    engine::Vector3 at;
    engine::Vector2 size;
};

// With the 1 x 1 collider the corner rays start 0.5 from the centre on both axes. A box 0.2 wide
// at (0.5, 0.5) spans 0.4 to 0.6, so it catches one corner ray and not the centre ray.
struct DropCase {
    const char* what;
    int rays;
    // At 0.5, a half-size that followed the scale would put the corner at 0.25, outside a target
    // spanning 0.4 to 0.6.
    float itemScale;
    std::vector<Box> boxes;
    bool placed;
    bool hitSomething;  // a miss that met a collider (a wrong place) or none (empty floor)
};

// The item (authored collider 1 x 1) is let go at (0, 0) at drag depth -2; its rays run along +z.
const std::vector<DropCase> kCases = {
    {"centre ray on the target", 5, 1.0f, {{"Goal", {0, 0, 1}, {1, 1}}}, true, true},
    {"only the first corner ray", 5, 1.0f, {{"Goal", {0.5f, 0.5f, 1}, {0.2f, 0.2f}}}, true, true},
    {"only the last corner ray", 5, 1.0f, {{"Goal", {-0.5f, -0.5f, 1}, {0.2f, 0.2f}}}, true, true},
    {"a nearer collider in front of every ray",
     5,
     1.0f,
     {{"Shelf", {0, 0, 0}, {3, 3}}, {"Goal", {0, 0, 1}, {3, 3}}},
     false,
     true},
    {"a nearer collider on the centre ray only",
     5,
     1.0f,
     {{"Shelf", {0, 0, 0}, {0.2f, 0.2f}}, {"Goal", {0, 0, 1}, {3, 3}}},
     true,
     true},
    {"the target contains every origin", 5, 1.0f, {{"Goal", {0, 0, -2}, {3, 3}}}, false, false},
    {"the target lies past the ray length", 5, 1.0f, {{"Goal", {0, 0, 8.5f}, {3, 3}}}, false, false},
    {"the target just within the ray length", 5, 1.0f, {{"Goal", {0, 0, 7.5f}, {3, 3}}}, true, true},
    {"another name under every ray", 5, 1.0f, {{"Other", {0, 0, 1}, {3, 3}}}, false, true},
    {"another name under the last corner only",
     5,
     1.0f,
     {{"Other", {-0.5f, -0.5f, 1}, {0.2f, 0.2f}}},
     false,
     true},
    {"a scaled item casts its corners at the authored half-size",
     5,
     0.5f,
     {{"Goal", {0.5f, 0.5f, 1}, {0.2f, 0.2f}}},
     true,
     true},
    {"centre ray only: a target under a corner",
     1,
     1.0f,
     {{"Goal", {0.5f, 0.5f, 1}, {0.2f, 0.2f}}},
     false,
     false},
    {"centre ray only: a target under the centre", 1, 1.0f, {{"Goal", {0, 0, 1}, {0.2f, 0.2f}}}, true, true},
};

class DropTestCase : public MoverStage, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTestCase, PlacesOrReturns) {
    const DropCase& c = GetParam();
    MoverRow row = kProbeRow;
    row.rays = c.rays;
    ProbeMover& item = MakeItem(row);
    item.transform().SetLocalScale({c.itemScale, c.itemScale, 1.0f});
    for (const Box& b : c.boxes) Wall(b.name, b.at, b.size);

    Drag(item, {0.0f, 0.0f, 0.0f});
    Settle(item);

    EXPECT_EQ(item.placed, c.placed ? 1 : 0) << c.what;
    // missHitSomething is written in OnMiss alone, so hitSomething is not checked for a row that
    // ends placed.
    if (!c.placed) {
        EXPECT_TRUE(item._activ) << c.what;
        EXPECT_EQ(At(item), kSlotA) << c.what;
        EXPECT_EQ(item.missHitSomething, c.hitSomething) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Rays, DropTestCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             // Test names may not contain spaces, so the index stands in for the
                             // text in what.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
