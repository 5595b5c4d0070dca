#pragma once
// Object template: a named builder that makes a fresh object tree each time it is instantiated. The
// builder fills the root (named after the template): components, fields, children, its own placement.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    // Builds the tree as a root of `scene`; no hooks run until the enclosing build scope closes.
    SceneObject& Build(Scene& scene) const;

private:
    std::string name_;
    Builder build_;
};

// Instantiation runs the creation and enable steps of the whole new tree inside the call.
// At the template's own placement, as a root of the active scene:
SceneObject& Instantiate(const Template& t);
// Under a parent, keeping the template's placement as local values:
SceneObject& Instantiate(const Template& t, Transform* parent);
// At a world position and rotation, optionally under a parent:
SceneObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Throws std::invalid_argument when the template is null.
SceneObject& Instantiate(const std::shared_ptr<Template>& t);
SceneObject& Instantiate(const std::shared_ptr<Template>& t, Transform* parent);
SceneObject& Instantiate(const std::shared_ptr<Template>& t, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

}  // namespace engine
