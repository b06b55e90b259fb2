/*
 * Creates the shared life token and clears its flag on destruction, so remaining holders can still
 * read it.
 */
#include "engine/base/Object.h"

namespace Engine {

Object::Object() : life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace Engine
