/*
 * Turns a template into a live object tree. Every Instantiate overload ends in Make, which picks
 * the scene, then builds, parents and places the root inside one build scope. The creation and
 * enable hooks therefore wait until the outermost scope closes, with the tree complete and in
 * position.
 */
#include "engine/core/Template.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

SceneObject& Template::Build(Scene& scene) const {
    SceneObject& root = scene.CreateObject(name_);
    // An empty std::function would throw when called; without a builder the result is just the
    // named root.
    if (build_)
        build_(root);
    return root;
}

namespace {
SceneObject& Make(const Template& t, std::optional<Vector3> position, Quaternion rotation,
                  Transform* parent) {
    World& w = parent ? parent->world() : World::current();
    w.CheckMainThread("Instantiate");
    World::BuildScope scope(w);
    // Building straight in the parent's scene spares SetParent a move between scenes.
    Scene& scene = parent ? parent->sceneObject().scene() : w.scenes().GetActiveScene();
    SceneObject& root = t.Build(scene);
    if (parent)
        root.transform().SetParent(parent, false);
    // World values are converted through the parent, so this must follow SetParent.
    if (position)
        root.transform().SetPositionAndRotation(*position, rotation);
    return root;
}

const Template& Checked(const std::shared_ptr<Template>& t) {
    if (!t)
        throw std::invalid_argument("Instantiate: the template is null");
    return *t;
}
}  // namespace

SceneObject& Instantiate(const Template& t) {
    return Make(t, std::nullopt, Quaternion::identity(), nullptr);
}
SceneObject& Instantiate(const Template& t, Transform* parent) {
    return Make(t, std::nullopt, Quaternion::identity(), parent);
}
SceneObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return Make(t, position, rotation, parent);
}
SceneObject& Instantiate(const std::shared_ptr<Template>& t) {
    return Instantiate(Checked(t));
}
SceneObject& Instantiate(const std::shared_ptr<Template>& t, Transform* parent) {
    return Instantiate(Checked(t), parent);
}
SceneObject& Instantiate(const std::shared_ptr<Template>& t, Vector3 position, Quaternion rotation,
                         Transform* parent) {
    return Instantiate(Checked(t), position, rotation, parent);
}

}  // namespace engine
