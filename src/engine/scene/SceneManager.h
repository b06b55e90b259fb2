#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// What a scene builder makes: the scene's objects, created as roots of `scene`.
struct SceneEntry {
    std::string name;
    std::function<void(Scene& scene)> build;
};

// Every scene a game can load: the build list, in build order (index 0 boots), and the scenes
// loaded by name only.
struct SceneTable {
    std::vector<SceneEntry> buildList;
    std::vector<SceneEntry> named;
};

// A background load or unload; it completes on a later frame.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    // Done without effect: the scene is unknown (the log says why).
    bool failed = false;
    Event<> completed;
};

class SceneManager {
public:
    static void SetBuildList(std::vector<SceneEntry> entries);
    // Extra scenes that load by name only and are not part of the build order.
    static void AddNamedScene(SceneEntry entry);
    // Both lists at once, replacing what was there.
    static void SetScenes(SceneTable table);
    // The names of every scene that can be loaded, the build list first.
    static std::vector<std::string> LoadableSceneNames();
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);

    // Loads at the end of this frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The set of objects that survive single loads.
    static Scene* PersistentScene();
    // Every loaded scene, the persistent set last.
    static std::vector<Scene*> AllScenes();

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();

    // The scene that objects made without a parent go into.
    static Scene* CreationTarget();
    // Runs the loads and unloads that are due; called by the frame loop at the frame's end.
    static void ProcessPending();
    // Loads at once (the first scene at boot, tests).
    static void LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Runs after scenes went away (an unload, or a single load replacing them): caches above
    // this layer drop what only those scenes used.
    static void AddReleaseHook(std::function<void()> hook);
};

}  // namespace Engine
