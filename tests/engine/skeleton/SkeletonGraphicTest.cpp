/*
 * Checks the UI form of the skeleton: that it is drawn through a canvas in its skin's colours, and
 * that it reports finished animations through the same kind of event as the world form. The
 * drawing test compares single pixels of a captured screen, the event test runs frames.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screenshot.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The dress-up preview: the character in UI form inside a 1080 x 1920 canvas.
class SkeletonGraphicTest : public testing::TestWorld {
protected:
    void SetUp() override {
        auto data = std::make_shared<SkeletonData>();
        data->name = "preview";
        // Red in the setup pose and blue in the skin, so one pixel shows whether the skin has been
        // applied.
        data->slots = {{.name = "body",
                        .shape = ShapeKind::Rectangle,
                        .y = 1,
                        .width = 2,
                        .height = 2,
                        .color = {1, 0, 0, 1}}};
        data->animations = {{"L_Idle", 1.0f}, {"C_Char", 0.5f}};
        auto skin = std::make_shared<Skin>("Skin/Panda");
        skin->SetEntry({"body", {0, 0, 1, 1}, true});
        data->skins = {skin};

        SceneObject& canvas = Make("Canvas");
        canvas.AddComponent<ui::Canvas>();
        SceneObject& o = canvas.CreateChild("Preview");
        graphic = &o.AddComponent<SkeletonGraphic>();
        graphic->SetSkeletonData(data);
        o.UseTransform<ui::RectTransform>().SetSizeDelta({600, 600});
        ui::EventSystem::Of(world());  // registers the canvas pass
    }
    SkeletonGraphic* graphic = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsInTheCanvasWithItsSkinColours) {
    // The capture is a tenth of the 1080 x 1920 canvas, so the 600-unit preview is about 60 pixels
    // wide. Pixel (54, 90) lies on the middle column, a little above the centre, inside the body.
    Image before = CaptureScreen(world(), 108, 192);
    EXPECT_EQ(before.At(54, 90), (Pixel{255, 0, 0, 255}));
    graphic->SetSkin("Skin/Panda");
    graphic->SetSlotsToSetupPose();
    Image after = CaptureScreen(world(), 108, 192);
    EXPECT_EQ(after.At(54, 90), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(after.At(5, 5), (Pixel{0, 0, 0, 255}));  // outside the preview
}

TEST_F(SkeletonGraphicTest, SharesTheCompletionModelWithTheWorldForm) {
    std::vector<std::string> ended;
    // Being a Behaviour on the graphic's own object gives Bind an owner; results go out through a
    // pointer to the test's vector.
    struct Listener : Behaviour {
        std::vector<std::string>* out = nullptr;
        void OnEnd(const TrackEntry& e) { out->push_back(e.AnimationName()); }
    };
    auto& listener = graphic->sceneObject().AddComponent<Listener>();
    listener.out = &ended;
    graphic->complete += Bind(&listener, &Listener::OnEnd);
    graphic->SetAnimation(0, "C_Char", false);
    // The animation takes 32 frames, which leaves eight to spare.
    RunFrames(40);
    EXPECT_EQ(ended, std::vector<std::string>{"C_Char"});
}

}  // namespace
}  // namespace engine
