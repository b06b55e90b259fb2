#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

// Replaces a file so that a crash or power cut leaves either the old or the new content:
// write a temporary file in the same folder, fsync it, rename it over the target, fsync the
// folder. Without the first fsync, ext4 can leave a zero-length file after a power cut.
class AtomicFile {
public:
    enum class Step { Open, Write, Sync, Rename, SyncFolder };

    // False with `error` set on failure; the target is then untouched and the temporary removed.
    static bool Write(const std::string& path, const void* data, size_t size, std::string* error = nullptr);

    // Temporaries ("<name>.tmp-<pid>-<n>") that a killed process left beside `path`. Those of
    // a live process (this one, or another copy of the game mid-save) are left alone.
    static void RemoveStaleTemporaries(const std::string& path);
    // The same for any file in `folder`, or only for the files that `ours` accepts (it gets
    // the name the temporary was to replace).
    static void RemoveStaleTemporariesIn(const std::string& folder,
                                         const std::function<bool(const std::string& target)>& ours = {});

    // Keeps a damaged file for inspection under the first free "<path>.damaged-<n>"; returns
    // that name, or empty when the file could not be moved.
    static std::string MoveAside(const std::string& path);

    // Told before every step of a write, and before every small chunk of its data, so that a
    // crash drill can stop the process at a chosen point. Unwatched, the data goes in one piece.
    class StepObserver {
    public:
        virtual void BeforeStep(Step step) = 0;

    protected:
        ~StepObserver() = default;
    };
    // The observer of every write from now on (nullptr: none); it must outlive its turn.
    static void SetStepObserver(StepObserver* observer);
};

}  // namespace Engine
