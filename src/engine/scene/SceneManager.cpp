/*
 * Queues scene loads and unloads and carries them out at the frame's end. The public calls append
 * a PendingOp through Queue, and ProcessPending hands each due one to Perform, which finds the
 * entry, unloads what a single load replaces, runs the builder and raises the events. LoadSceneNow
 * skips the queue and calls Perform directly. They all share one SceneData, whose `building` and
 * `active` scenes also decide where new objects go.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/scene/SceneStates.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct PendingOp {
    enum Kind { Load, Unload } kind = Load;
    // 0 or more selects the scene by index and the name is ignored; -1 selects it by name.
    int buildIndex = -1;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    // Queue fills this in. LoadSceneNow leaves it null, which works because Perform does not touch
    // it.
    std::shared_ptr<AsyncOperation> op;
    int framesLeft = 0;  // background operations wait this many frame ends
};

struct SceneData {
    std::vector<SceneEntry> buildList;
    std::vector<SceneEntry> named;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    // Set while a builder runs, so that CreationTarget prefers the scene being built to the active
    // one.
    Scene* building = nullptr;
    std::vector<PendingOp> pending;
    Event<Scene*, LoadSceneMode> loaded;
    Event<Scene*> unloaded;
    // Run after scenes go: caches of the same context drop what only those scenes used.
    std::vector<std::function<void()>> releaseHooks;
};

StateSlot<SceneData> slot{"SceneManager"};

SceneData& D() { return slot.Get(); }

std::vector<std::function<void()>>& ReleaseHooks() { return D().releaseHooks; }

void RunReleaseHooks() {
    for (auto& hook : ReleaseHooks()) hook();
}

// An index of 0 or more looks only in the build list; otherwise the name is searched, build list
// first, so a build scene hides a named one of the same name. `indexOut` becomes -1 for a named
// scene and is left alone on a miss. The result points into the lists and holds only until they
// change.
const SceneEntry* FindEntry(int buildIndex, const std::string& name, int* indexOut) {
    auto& d = D();
    if (buildIndex >= 0) {
        if (buildIndex < static_cast<int>(d.buildList.size())) {
            *indexOut = buildIndex;
            return &d.buildList[buildIndex];
        }
        return nullptr;
    }
    for (size_t i = 0; i < d.buildList.size(); ++i)
        if (d.buildList[i].name == name) {
            *indexOut = static_cast<int>(i);
            return &d.buildList[i];
        }
    for (const auto& e : d.named)
        if (e.name == name) {
            *indexOut = -1;
            return &e;
        }
    return nullptr;
}

void UnloadNow(Scene* scene) {
    auto& d = D();
    // Cleared first, so SetActiveScene refuses this scene while its objects go. The loop below
    // relies on DestroyImmediate taking the root out of the storage.
    scene->SetLoaded(false);
    while (!scene->rootStorage().empty()) World::DestroyImmediate(scene->rootStorage().back().get());
    auto it = std::find_if(d.scenes.begin(), d.scenes.end(), [&](const auto& p) { return p.get() == scene; });
    if (it == d.scenes.end()) return;
    // The scene leaves the list before the event is raised, but this local keeps it alive until
    // the listeners have run.
    std::unique_ptr<Scene> owned = std::move(*it);
    d.scenes.erase(it);
    if (d.active == scene) d.active = d.scenes.empty() ? nullptr : d.scenes.front().get();
    d.unloaded.Raise(owned.get());
}

// Returns false only when the scene is unknown, and that is found out before anything changes: a
// single load of a missing scene leaves the current ones in place.
bool Perform(const PendingOp& p) {
    auto& d = D();
    if (p.kind == PendingOp::Unload) {
        Scene* s =
            p.buildIndex >= 0 ? SceneManager::GetSceneByBuildIndex(p.buildIndex) : SceneManager::GetSceneByName(p.name);
        if (!s) {
            Log::Warning("Scene to unload is not loaded: " + (p.name.empty() ? std::to_string(p.buildIndex) : p.name));
            return false;
        }
        UnloadNow(s);
        RunReleaseHooks();
        return true;
    }
    int index = -1;
    const SceneEntry* entry = FindEntry(p.buildIndex, p.name, &index);
    if (!entry) {
        Log::Error("Scene '" + (p.name.empty() ? std::to_string(p.buildIndex) : p.name) +
                   "' couldn't be loaded because it is not in the build list");
        return false;
    }
    SceneEntry copy = *entry;  // the builder may change the list
    if (p.mode == LoadSceneMode::Single) {
        while (!d.scenes.empty()) UnloadNow(d.scenes.back().get());
    }
    d.scenes.push_back(std::make_unique<Scene>(copy.name, index));
    Scene* scene = d.scenes.back().get();
    if (p.mode == LoadSceneMode::Single || !d.active) d.active = scene;
    // A builder may load another scene additively at once, which nests this function; restoring
    // the outer target sends the rest of its objects to the right scene.
    Scene* previousTarget = d.building;
    d.building = scene;
    World::BeginBatch();
    if (copy.build) copy.build(*scene);
    d.building = previousTarget;
    World::EndBatch();
    // Set only after the builder and the batch are done, so listeners of the loaded event see a
    // finished scene.
    scene->SetLoaded(true);
    d.loaded.Raise(scene, p.mode);
    // What only the scenes before used goes now, not at the end of the program.
    if (p.mode == LoadSceneMode::Single) RunReleaseHooks();
    return true;
}

// A background request gets one frame to wait: the first ProcessPending only counts it down and
// reports 0.9, the second performs it. Other requests are performed by the first.
std::shared_ptr<AsyncOperation> Queue(PendingOp p, bool background) {
    p.op = std::make_shared<AsyncOperation>();
    p.framesLeft = background ? 1 : 0;
    // Copied before `p` is moved into the list, so the caller and the queue share one operation.
    auto op = p.op;
    D().pending.push_back(std::move(p));
    return op;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<SceneEntry> entries) { D().buildList = std::move(entries); }
void SceneManager::AddNamedScene(SceneEntry entry) { D().named.push_back(std::move(entry)); }

void SceneManager::SetScenes(SceneTable table) {
    D().buildList = std::move(table.buildList);
    D().named = std::move(table.named);
}

std::vector<std::string> SceneManager::LoadableSceneNames() {
    std::vector<std::string> names;
    for (const auto* list : {&D().buildList, &D().named})
        for (const auto& entry : *list) names.push_back(entry.name);
    return names;
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(D().buildList.size()); }

// Gives -1 both for an unknown name and for a scene that loads by name only.
int SceneManager::BuildIndexOf(const std::string& name) {
    int index = -1;
    return FindEntry(-1, name, &index) ? index : -1;
}

// The operation is dropped here, so a failed load shows only in the log.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Queue({PendingOp::Load, buildIndex, "", mode, nullptr, 0}, false);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Queue({PendingOp::Load, -1, name, mode, nullptr, 0}, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue({PendingOp::Load, buildIndex, "", mode, nullptr, 0}, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue({PendingOp::Load, -1, name, mode, nullptr, 0}, true);
}

// The mode just fills the field; Perform does not read it for an unload.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Queue({PendingOp::Unload, -1, name, LoadSceneMode::Additive, nullptr, 0}, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return Queue({PendingOp::Unload, buildIndex, "", LoadSceneMode::Additive, nullptr, 0}, true);
}

Scene* SceneManager::GetActiveScene() { return D().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    D().active = scene;
    return true;
}

// Scenes are kept in load order, so of several with the same name the earliest loaded is found.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : D().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : D().scenes)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(D().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return D().scenes[index].get();
}

// Made on first use and kept outside `scenes`, which is why single loads do not unload it and
// sceneCount leaves it out.
Scene* SceneManager::PersistentScene() {
    auto& d = D();
    if (!d.persistent) {
        d.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        d.persistent->SetLoaded(true);
    }
    return d.persistent.get();
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> out;
    for (auto& s : D().scenes) out.push_back(s.get());
    out.push_back(PersistentScene());
    return out;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return D().loaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return D().unloaded; }

// Never returns null: the scene being built comes first, then the active one, then a new scene
// that becomes active.
Scene* SceneManager::CreationTarget() {
    auto& d = D();
    if (d.building) return d.building;
    if (d.active) return d.active;
    // Objects made before any scene exists go into an untitled scene.
    d.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    d.active = d.scenes.back().get();
    d.active->SetLoaded(true);
    return d.active;
}

void SceneManager::ProcessPending() {
    auto& d = D();
    // The list is taken whole, so builders and callbacks can queue more requests without
    // disturbing the loop over it.
    auto due = std::move(d.pending);
    d.pending.clear();
    std::vector<PendingOp> later;
    for (auto& p : due) {
        if (p.framesLeft > 0) {
            --p.framesLeft;
            p.op->progress = 0.9f;
            later.push_back(std::move(p));
            continue;
        }
        p.op->failed = !Perform(p);
        p.op->progress = 1;
        // Set before the event is raised, so listeners already see the final values. A failed
        // operation finishes in the same way.
        p.op->isDone = true;
        p.op->completed.Raise();
    }
    // Requests made while performing these wait for the next frame end.
    later.insert(later.end(), std::make_move_iterator(d.pending.begin()), std::make_move_iterator(d.pending.end()));
    // Delayed requests were put in first, so they keep their place ahead of the newer ones.
    d.pending = std::move(later);
}

void SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    PendingOp p{PendingOp::Load, buildIndex, "", mode, nullptr, 0};
    Perform(p);
}

void SceneManager::AddReleaseHook(std::function<void()> hook) { ReleaseHooks().push_back(std::move(hook)); }

std::unique_ptr<OwnedState> SceneStates::NewSceneManager() { return slot.Fill(); }

// Release hooks are not run here, since UnloadNow leaves them to Perform.
void SceneStates::CloseScenes() {
    auto& d = D();
    // A teardown is not a scene change: nobody hears about it.
    d.loaded.Clear();
    d.unloaded.Clear();
    while (!d.scenes.empty()) UnloadNow(d.scenes.back().get());
    // The persistent scene is not in `scenes`, so the loop above does not reach it and its roots
    // are destroyed here.
    if (d.persistent)
        while (!d.persistent->rootStorage().empty()) World::DestroyImmediate(d.persistent->rootStorage().back().get());
    d.persistent.reset();
    // Operations dropped here never become done, and their completed event is not raised.
    d.pending.clear();
    d.active = nullptr;
    d.building = nullptr;
}

}  // namespace Engine
