#pragma once
#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace Engine {

// A drawing effect that replaces the default look of a graphic. No material on a graphic
// means the default: the sprite tinted by the colour.
class Material {
public:
    explicit Material(std::string name = "") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // 0 = the picture's own colours, 1 = fully grey.
    float desaturate = 0.f;
    // Multiplied on top of the graphic's colour.
    Color tint = Color::White();

private:
    std::string name_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
