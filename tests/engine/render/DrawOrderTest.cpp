/*
 * Checks the list of renderers the registry hands out for drawing: its order, and who is left out.
 * Add builds one sprite renderer with a sorting order and depth, and Order reads the list back as
 * object names. The first name is drawn first and so ends up lowest.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class DrawOrderTest : public testing::TestWorld {
protected:
    SpriteRenderer& Add(const std::string& name, int order, float z) {
        SceneObject& o = Make(name);
        o.transform().SetPosition({0, 0, z});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSortingOrder(order);
        return r;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        // The list is asked for afresh each time, so changes made just before the call are seen.
        for (const Renderer* r : world().Service<RenderRegistry>().DrawOrder()) names.push_back(r->name());
        return names;
    }
};

TEST_F(DrawOrderTest, SortingOrderThenFartherFirstThenCreation) {
    Add("front", 2, 5);
    Add("near", 0, -1);
    Add("far", 0, 3);
    Add("firstTie", 0, 0);
    Add("secondTie", 0, 0);
    Add("back", -1, -9);
    // Order decides first: "back" leads with -1 although its z is the nearest. Within order 0 z
    // falls from 3 to -1, and the two at z 0 keep the order they were added in.
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "far", "firstTie", "secondTie", "near", "front"}));
}

TEST_F(DrawOrderTest, HiddenDisabledAndDestroyedAreLeftOut) {
    Add("shown", 0, 0);
    Add("disabled", 0, 0).SetEnabled(false);
    Add("hidden", 0, 0).sceneObject().SetActive(false);
    auto& gone = Add("gone", 0, 0);
    Destroy(gone.sceneObject());
    // No frame has run since the destroy, yet the object is already left out.
    EXPECT_EQ(Order(), std::vector<std::string>{"shown"});
    RunFrame();
    // The disabled and hidden renderers stay registered and are only skipped when drawing; the
    // destroyed one is gone after the frame.
    EXPECT_EQ(world().Service<RenderRegistry>().size(), 3u);
}

}  // namespace
}  // namespace engine
