#pragma once
#include <functional>
#include <utility>

#include "engine/data/AtomicFile.h"

namespace TestSupport {

// Hands every step of AtomicFile's writes to `onStep` while it lives (a crash drill kills the
// process at a chosen step).
class AtomicFileSteps final : public Engine::AtomicFile::StepObserver {
public:
    explicit AtomicFileSteps(std::function<void(Engine::AtomicFile::Step)> onStep) : onStep_(std::move(onStep)) {
        Engine::AtomicFile::SetStepObserver(this);
    }
    ~AtomicFileSteps() { Engine::AtomicFile::SetStepObserver(nullptr); }
    AtomicFileSteps(const AtomicFileSteps&) = delete;
    AtomicFileSteps& operator=(const AtomicFileSteps&) = delete;

    void BeforeStep(Engine::AtomicFile::Step step) override { onStep_(step); }

private:
    std::function<void(Engine::AtomicFile::Step)> onStep_;
};

}  // namespace TestSupport
