#pragma once
#include <initializer_list>
#include <string>

#include "engine/ui/Image.h"
#include "scenarios/PlayScenarioFixture.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

// The play screen played as a child: pull an item out of the strip, glide over the girl, rub,
// let go. Positions are world positions (origin bottom left).
class DressUpScenario : public PlayScenario {
protected:
    void Category(int c) {
        manager()->LoadCategory(c);
        Wait(1.5);  // the strip rises and scrolls back to its start
        sounds.clear();
    }
    Engine::Image* Part(const std::string& name) const {
        Engine::GameObject* g = manager()->character->FindDescendant(name);
        return g ? g->GetComponent<Engine::Image>() : nullptr;
    }
    Engine::Vector2 Now(const std::string& name) const {
        const auto p = Part(name)->transform()->position();
        return {p.x, p.y};
    }
    Engine::Vector2 OnCharacter(ArtCatalog::Placement p) const {
        const auto at = manager()->character->transform()->TransformPoint({p.x, p.y, 0});
        return {at.x, at.y};
    }
    // A child's pull: press the thumbnail, go straight up out of the strip, hold while the
    // stage zooms.
    void PullOut(int index) {
        from_ = thumbCentre(index);
        Press(from_);
        app.Step();
        for (int i = 1; i <= 6; ++i) {
            Move({from_.x, from_.y + 30.f * i});
            app.Step();
        }
        Wait(0.6);
    }
    void GlideTo(Engine::Vector2 to, int steps = 8) {
        const Engine::Vector2 start = last_.x || last_.y ? last_ : Engine::Vector2{from_.x, from_.y + 180};
        for (int i = 1; i <= steps; ++i) {
            last_ = start + (to - start) * (static_cast<float>(i) / steps);
            Move(last_);
            app.Step();
        }
    }
    void RubAround(Engine::Vector2 at, int steps) {
        for (int i = 0; i < steps; ++i) {
            last_ = {at.x + ((i % 2) ? 5.f : -5.f), at.y};
            Move(last_);
            app.Step();
        }
    }
    void LetGo() {
        Release(last_);
        app.Step(2);
        last_ = {};
    }
    int PlayedCount(std::initializer_list<const char*> names) const {
        int n = 0;
        for (const auto& s : sounds)
            for (const char* name : names) n += s == name;
        return n;
    }

    Engine::Vector2 from_, last_;
};
