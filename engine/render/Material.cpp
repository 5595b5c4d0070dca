/*
 * Stores colours by property name, for a whole material or as one renderer's overrides; setting a
 * name again replaces its colour, and reading never adds an entry.
 */
#include "Material.h"

namespace engine {

Material::Material(std::string name, Color color) : name_(std::move(name)) {
    // Gives a new material its "_Color" entry, so HasProperty finds it from the start.
    SetColor(color);
}

Color Material::GetColor(std::string_view property) const {
    auto found = colors_.find(property);
    return found == colors_.end() ? Color::white() : found->second;
}

void Material::SetColor(std::string_view property, Color color) {
    colors_.insert_or_assign(std::string(property), color);
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property);
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

void MaterialPropertyBlock::SetColor(std::string_view property, Color color) {
    colors_.insert_or_assign(std::string(property), color);
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
    auto found = colors_.find(property);
    // Clear can also be a stored colour; HasColor tells the two apart.
    return found == colors_.end() ? Color::clear() : found->second;
}

bool MaterialPropertyBlock::HasColor(std::string_view property) const {
    return colors_.contains(property);
}

}  // namespace engine
