/*
 * Exercises the services around a running world: the asset registry, templates, random numbers,
 * dates and the clock, and the opening of links. Assets are registered under a path in the world's
 * resources and fetched through the static Load calls, which answer from that same world. A
 * template registered this way is loaded and instantiated like any other asset, and its build
 * callback fills in a fresh object tree each time.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {
namespace {

using engine::testing::TestWorld;

struct SoundTable : engine::Asset {
    std::vector<std::string> clips;
};

// Counts its creation hooks, so a test can tell that creation ran exactly once and without waiting
// for a frame.
struct Marker : engine::Behaviour {
    int created = 0;
    void OnCreate() override { ++created; }
};

class Assets : public TestWorld {};

TEST_F(Assets, LoadReturnsOneSharedInstanceAndLoadAllAFolderInPathOrder) {
    auto& res = world().resources();
    res.Register<SoundTable>("Saund/b", std::make_shared<SoundTable>());
    // Registered as a factory rather than a finished object; the instance it returns must still be
    // shared by later loads, and its name comes from the last part of the path.
    res.Register<SoundTable>("Saund/a", std::function<std::shared_ptr<SoundTable>()>([] {
                                 auto t = std::make_shared<SoundTable>();
                                 t->clips = {"click"};
                                 return t;
                             }));
    res.Register<SoundTable>("Other/c", std::make_shared<SoundTable>());
    auto a1 = engine::Resources::Load<SoundTable>("Saund/a");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1, engine::Resources::Load<SoundTable>("Saund/a"));
    EXPECT_EQ(a1->name, "a");
    // "b" was registered before "a", so the order checked here comes from the paths; "Other/c"
    // lies outside the folder and is left out.
    auto all = engine::Resources::LoadAll<SoundTable>("Saund");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "a");
    EXPECT_EQ(all[1]->name, "b");
    EXPECT_EQ(engine::Resources::Load<SoundTable>("Saund/missing"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Saund/a"), nullptr);  // another type
    // The clone owns its own list: a push into it must leave the shared asset, which every later
    // Load returns, with its single clip.
    auto copy = engine::CloneAsset(a1);
    copy->clips.push_back("more");
    EXPECT_EQ(a1->clips.size(), 1u);
}

TEST_F(Assets, InstantiatePlacesTheTreeAndRunsItsCreationAtOnce) {
    auto t = std::make_shared<engine::Template>("Level", [](engine::SceneObject& root) {
        root.transform().SetPosition({1, 2, 3});
        root.AddComponent<Marker>();
        root.CreateChild("part").AddComponent<Marker>();
    });
    world().resources().Register<engine::Template>("Levels/Level", t);
    auto loaded = engine::Resources::Load<engine::Template>("Levels/Level");
    engine::SceneObject& own = engine::Instantiate(loaded);
    EXPECT_EQ(own.transform().position(), engine::Vector3(1, 2, 3));
    // No frame has run yet, so the count of 1 comes from inside Instantiate. The search below
    // includes the root itself, hence two markers for one child.
    EXPECT_EQ(own.GetComponentInChildren<Marker>()->created, 1);
    EXPECT_EQ(own.GetComponentsInChildren<Marker>().size(), 2u);

    engine::SceneObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    // An explicit placement replaces the one set by the build callback: y reads 5, not the
    // template's 2.
    engine::SceneObject& placed =
        engine::Instantiate(*t, {0, 5, 0}, engine::Quaternion::Euler(0, 0, 90), &parent.transform());
    EXPECT_EQ(placed.transform().parent(), &parent.transform());
    EXPECT_NEAR(placed.transform().position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(placed.transform().eulerAngles().z, 90.0f, 1e-3f);
    // With only a parent given, the template's x of 1 is taken relative to the parent at x 10,
    // which makes 11.
    engine::SceneObject& local = engine::Instantiate(*t, &parent.transform());
    EXPECT_NEAR(local.transform().position().x, 11.0f, 1e-5f);  // template placement kept as local
    EXPECT_NE(own.instanceId(), placed.instanceId());
    EXPECT_THROW(engine::Instantiate(std::shared_ptr<engine::Template>()), std::invalid_argument);
}

TEST_F(Assets, RandomIsSeededAndUniformInItsRange) {
    engine::Random a(7), b(7);
    // 5000 draws over five values give about 1000 each with a standard deviation near 28, so the
    // floor of 850 leaves over five deviations of room while still catching a skewed range.
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 5000; ++i) {
        int v = a.Range(0, 5);
        ASSERT_EQ(v, b.Range(0, 5));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++counts[static_cast<size_t>(v)];
    }
    for (int c : counts) EXPECT_GT(c, 850);
    // The upper bound of an integer range is excluded, which leaves (3, 3) empty; it yields the
    // bound instead of failing.
    EXPECT_EQ(a.Range(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        float f = a.Range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
}

TEST_F(Assets, ClockTicksCountFromYearOneAndFormat) {
    EXPECT_EQ(engine::DateTime::FromParts(1, 1, 1).ticks, 0);
    EXPECT_EQ(engine::DateTime::FromParts(1970, 1, 1).ticks, engine::DateTime::kUnixEpochTicks);
    engine::DateTime t = engine::DateTime::FromParts(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(t.ToString("yyyy.MM.dd.HH.mm.ss"), "2024.02.29.23.05.09");
    // An hour after 23:05:09 on the leap day carries through hour, day and month at once, to
    // 00:05:09 on March 1.
    EXPECT_EQ(t.AddSeconds(3600).ToString("yyyy-MM-dd HH"), "2024-03-01 00");
    // The second argument is the local offset in minutes: 23:05 UTC plus 120 gives 01:05, so Now
    // reads hour 1 while UtcNow stays at the frozen time.
    engine::clock().Freeze(t, 120);
    EXPECT_EQ(engine::clock().UtcNow(), t);
    EXPECT_EQ(engine::clock().Now().Hour(), 1);
}

TEST_F(Assets, ApplicationOpensOnlyWebLinks) {
    auto& app = engine::application();
    EXPECT_TRUE(app.OpenURL("https://example.org/privacy"));
    EXPECT_FALSE(app.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(app.OpenURL("javascript:alert(1)"));
    // An https scheme alone is not enough: a control character in the address gets it refused.
    // Refused addresses must not show up in openedUrls either.
    EXPECT_FALSE(app.OpenURL("https://example.org/\nrm"));
    EXPECT_EQ(app.openedUrls, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(app.platform, engine::RuntimePlatform::Android);
    EXPECT_EQ(app.persistentDataPath(), dataPath());
}

}  // namespace
}  // namespace enginetest
