/*
 * Registers an object template for each task id, so that a task can be looked up by its resource
 * path and built when needed. The template builds the plain task: a backdrop in the room's
 * colours, the task's title, the room's label, a hint, and a manager linked to a Level component.
 * Registering builds no scene objects; that work waits in the template's function.
 */
#include "scenes/tasks/TaskTemplates.h"

#include "engine/physics/BoxCollider.h"
#include "scenes/Authoring.h"
#include "scenes/game/HouseLayout.h"
#include "scenes/tasks/PlainTask.h"

namespace scenes {
namespace {

using engine::SceneObject;
using namespace scenes::house;

// ---- Plain task layout (world units, centred on the camera) ----
constexpr engine::Vector2 kBackground{5.8f, 10.2f};
constexpr engine::Vector2 kTitle{4.6f, 1.5f};
constexpr float kTitleY = 2.2f;
constexpr float kRoomY = 0.7f;
constexpr float kHintY = -0.6f;

// The task is used twice as an index, through LevelIdOf into kTasks and through RoomOf into
// kRooms, so it must be one that has an entry in both tables.
void BuildPlainTask(SceneObject& root, E_Level task) {
    const int levelId = LevelIdOf(task);
    const RoomLook& room = kRooms[static_cast<size_t>(RoomOf(task))];
    root.transform().SetLocalPosition({0.0f, 0.0f, kZTask});
    // Drawn at order 0 and set back by 0.5, so it stays behind the plates at order 2.
    SpriteChild(root, "Background", {0.0f, 0.0f, 0.5f}, {.size = kBackground, .color = Rgb(room.wall)}, 0);
    SpriteChild(root, "Title", {0.0f, kTitleY, 0.0f},
                {.size = kTitle,
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(0xFFFFFF),
                 .cornerRadius = 0.35f,
                 .outlineWidth = 0.06f,
                 .outlineColor = Rgb(0x3B2F2A),
                 .label = std::string(kTasks[static_cast<size_t>(levelId)].title),
                 .labelColor = Rgb(0x3B2F2A),
                 .labelSize = 0.38f},
                2);
    SpriteChild(root, "Room", {0.0f, kRoomY, 0.0f},
                {.size = {3.0f, 0.6f},
                 .kind = engine::ShapeKind::RoundedRectangle,
                 .color = Rgb(room.floor),
                 .cornerRadius = 0.2f,
                 .label = std::string(room.label),
                 .labelColor = Rgb(0xFFFFFF),
                 .labelSize = 0.3f},
                2);
    // The plate's colour has an alpha of 0, so the label shows without a box around it.
    SpriteChild(root, "Hint", {0.0f, kHintY, 0.0f},
                {.size = {4.4f, 0.6f},
                 .color = Rgb(0xFFFFFF, 0.0f),
                 .label = "Tap Back to return to the house",
                 .labelColor = Rgb(0x5D4E44),
                 .labelSize = 0.26f},
                2);
    auto& manager = root.AddComponent<C_PlainTaskMananger>();
    manager.eLevel = task;
    root.AddComponent<Level>().mananger = &manager;
}

}  // namespace

// Registration builds its key here. Code that loads a task should call this too, so that both
// sides agree on the path.
std::string TaskTemplatePath(E_Level task) {
    return "Tasks/" + Name(task);
}

std::shared_ptr<engine::Template> PlainTaskTemplate(E_Level task) {
    // The task is captured by value because the function runs later, after this call has returned.
    return std::make_shared<engine::Template>("Task_" + Name(task),
                                              [task](SceneObject& root) { BuildPlainTask(root, task); });
}

void RegisterTaskTemplates(engine::Resources& resources) {
    for (int id = 0; id < kTaskCount; ++id) {
        const E_Level task = TaskOf(id);
        resources.Register<engine::Template>(TaskTemplatePath(task), PlainTaskTemplate(task));
    }
}

}  // namespace scenes
