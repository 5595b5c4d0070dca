/*
 * Exercises the components that sit on scene objects and follow the wheel, paint and vehicle
 * catalogues. The wheel test drives its listener by changing the catalogue's current item, while
 * the paint test calls OnDataChanged directly. The vehicle test goes further: showing a car builds
 * it from its template and then fits the wheel that its special items name, looked up in the
 * static DataManager::WheelDatas.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/PaintDatasListener.h"
#include "data/VehicleDatasListener.h"
#include "data/WheelDatasListener.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace Base;
using engine::SceneObject;

std::shared_ptr<WheelBase> Wheel(const char* name, const std::shared_ptr<engine::Template>& t) {
    auto w = std::make_shared<WheelBase>();
    w->id = name;
    w->name = name;
    w->objectTemplate = t;
    return w;
}

class CatalogueListenersTest : public engine::testing::TestWorld {
protected:
    // The build function is empty, so an instance is a bare object and only its place under a
    // wheel position matters.
    std::shared_ptr<engine::Template> rim = std::make_shared<engine::Template>("Rim", [](SceneObject&) {});
};

TEST_F(CatalogueListenersTest, WheelsGoOnEveryPositionAndFollowTheCatalogue) {
    SceneObject& car = Make("Car");
    auto& listener = car.AddComponent<WheelDatasListener>();
    SceneObject& front = car.CreateChild("Front");
    SceneObject& back = car.CreateChild("Back");
    listener.wheelPosList = {engine::Ref<engine::Transform>(&front.transform()),
                             engine::Ref<engine::Transform>(&back.transform())};
    WheelDatas wheels;
    wheels.list = {Wheel("A", rim), Wheel("B", rim)};
    // Must come before the selection below; while this is off, a change of the current wheel does
    // not reach the listener.
    listener.isListener(true);
    wheels.current(wheels.list[1]);
    EXPECT_EQ(listener.wheelBase, wheels.list[1]);
    EXPECT_EQ(listener.objectList.size(), 2u);
    EXPECT_EQ(front.transform().childCount(), 1);
    EXPECT_TRUE(log.Contains("Wheel OnDataChanged: B"));
    listener.isListener(false);
    wheels.current(wheels.list[0]);
    // Wheel A became current after listening stopped, so the listener still holds B.
    EXPECT_EQ(listener.wheelBase, wheels.list[1]);
}

TEST_F(CatalogueListenersTest, PaintColoursEveryMaterial) {
    SceneObject& car = Make("Car");
    auto& listener = car.AddComponent<PaintDatasListener>();
    listener.colorName = "_Color";
    auto body = std::make_shared<engine::Material>("Body");
    // The null entry checks that an empty material slot does not stop the colouring.
    listener.materials = {body, nullptr};
    auto red = std::make_shared<PaintBase>();
    red->name = "Red";
    red->color = engine::Color::red();
    listener.OnDataChanged(red);
    EXPECT_EQ(body->GetColor(), engine::Color::red());
    EXPECT_EQ(listener.currentColor, engine::Color::red());
    EXPECT_TRUE(log.Contains("Paint OnDataChanged: Red"));
    // An upgrade flashes white and comes back.
    VehicleBase::OnUpgradeChanged.Raise(std::make_shared<UpgradeItem>());
    // The flash runs over several frames, so it is polled. The body is already red, and waiting
    // for white first proves that the red found afterwards is a return.
    EXPECT_TRUE(RunUntil([&body] { return body->GetColor() == engine::Color::white(); }, 40));
    EXPECT_TRUE(RunUntil([&body] { return body->GetColor() == engine::Color::red(); }, 40));
}

TEST_F(CatalogueListenersTest, TheShownVehicleIsBuiltAndDressed) {
    auto wheels = std::make_shared<WheelDatas>();
    wheels->list = {Wheel("Small", rim)};
    DataManager::WheelDatas = wheels;
    auto carTemplate = std::make_shared<engine::Template>("Racer", [](SceneObject& root) {
        // A car built from this template gets its own wheel listener with one axle, which is why
        // the test later fetches the listener from currentGO.
        root.AddComponent<WheelDatasListener>().wheelPosList = {
            engine::Ref<engine::Transform>(&root.CreateChild("Axle").transform())};
    });
    auto car = std::make_shared<VehicleBase>();
    car->id = "racer";
    car->name = "Racer";
    car->isOwner = true;
    car->objectTemplate = carTemplate;
    // The pair names the wheel to fit: "Small" is both the id and the name of the only wheel in
    // the catalogue.
    car->specialList({std::make_shared<SpecialItem>(SpecialItem{"wheel", "Small"})});
    SceneObject& garage = Make("Garage");
    auto& shown = garage.AddComponent<VehicleDatasListener>();
    shown.OnDataChanged(car);
    ASSERT_TRUE(shown.currentGO);
    EXPECT_EQ(shown.currentGO->transform().parent(), &garage.transform());
    auto* wheelListener = shown.currentGO->GetComponent<WheelDatasListener>();
    ASSERT_NE(wheelListener, nullptr);
    EXPECT_TRUE(wheelListener->isListener());
    EXPECT_EQ(wheelListener->wheelBase, wheels->list[0]);
    // The catalogue pointer is static, so leaving it set could carry this test's wheels into the
    // next one.
    DataManager::WheelDatas = nullptr;
}

}  // namespace
