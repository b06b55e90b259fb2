#pragma once
#include <memory>
#include <string>

namespace Engine {

// Shared by an object and every handle to it; the object clears `alive` when it is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of game objects and components: a name and a life token for weak handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace Engine
