#pragma once
// Object template: a named builder that makes a fresh object tree each time it is instantiated. The
// builder fills the root (named after the template): components, fields, children, its own placement.
// A template is an engine Object, so it has an instance id (pools key their copies by it).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Template : public Object {
public:
    using Builder = std::function<void(SceneObject& root)>;
    Template(std::string name, Builder build) : build_(std::move(build)) { name_ = std::move(name); }

    // Builds the tree as a root of `scene`; no hooks run until the enclosing build scope closes.
    SceneObject& Build(Scene& scene) const;

private:
    Builder build_;
};

// Instantiation runs the creation and enable steps of the whole new tree inside the call.
// At the template's own placement, as a root of the active scene:
SceneObject& Instantiate(const Template& t);
// Under a parent, keeping the template's placement as local values:
SceneObject& Instantiate(const Template& t, Transform* parent);
// At a world position and rotation, optionally under a parent:
SceneObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// Throws std::invalid_argument when the template is null.
SceneObject& Instantiate(const std::shared_ptr<Template>& t);
SceneObject& Instantiate(const std::shared_ptr<Template>& t, Transform* parent);
SceneObject& Instantiate(const std::shared_ptr<Template>& t, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

}  // namespace engine
