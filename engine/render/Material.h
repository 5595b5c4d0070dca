#pragma once
// A material: named colour properties, the main one "_Color". Renderers share one material until one
// asks for its own copy; a property block overrides properties for one renderer without a copy.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";

    explicit Material(std::string name = "Material", Color color = Color::white());

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color GetColor() const { return GetColor(kMainColor); }
    void SetColor(Color color) { SetColor(kMainColor, color); }
    // An unknown property reads as white.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    bool HasProperty(std::string_view property) const;

    // A copy named "<name> (Instance)", as a renderer's own material.
    std::shared_ptr<Material> Copy() const;

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
};

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, Color color);
    // Unset properties read as clear (0, 0, 0, 0).
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    bool IsEmpty() const { return colors_.empty(); }
    void Clear() { colors_.clear(); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
