/*
 * Pins down when the engine runs component callbacks, destroys objects and swaps scenes. Recorder
 * components append their id and callback name to one global list, the tests advance time with
 * Runtime::Step, and the list is then compared with the expected order. Creation callbacks run
 * inside the creating call for active objects, while destruction and scene loads wait for the end
 * of a frame. Because the list is shared, the fixture clears it before each test, and some tests
 * clear it again to look at one phase only.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
std::vector<std::string> gCalls;

class Recorder : public Component {
public:
    // Read when a callback fires, not when the component is added, so it has to be set before
    // Awake for the log line to carry it.
    std::string id;
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

// Creates a child with its own recorder during its creation step.
class Spawner : public Component {
public:
    // The begin and end marks bracket the Instantiate call, so any child callback logged between
    // them must have run synchronously inside it.
    void Awake() override {
        gCalls.push_back("spawner.Awake.begin");
        Instantiate(Prefab("child",
                           [](GameObject* parent) {
                               auto* g = GameObject::Create("child", parent);
                               g->AddComponent<Recorder>()->id = "child";
                               return g;
                           }),
                    gameObject());
        gCalls.push_back("spawner.Awake.end");
    }
};

// The lambda copies id, so the prefab stays usable after the caller's string is gone. Setting the
// id after AddComponent is early enough here because Instantiate holds back Awake until the
// builder has returned.
Prefab RecorderPrefab(const std::string& id) {
    return Prefab(id, [id](GameObject* parent) {
        auto* g = GameObject::Create(id, parent);
        g->AddComponent<Recorder>()->id = id;  // set before the creation step runs
        return g;
    });
}

class LifecycleTest : public EngineFixture {
protected:
    // The base set-up comes first, so anything it might log is dropped by the clear.
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls.clear();
    }
};
}  // namespace

TEST_F(LifecycleTest, BothCreationStepsOfAFrameRunBeforeEitherFirstFrame) {
    Instantiate(RecorderPrefab("a"));
    Instantiate(RecorderPrefab("b"));
    // A single step is enough for both Start and Update: an object's first frame includes its
    // first update, and the callbacks go phase by phase, not object by object.
    Runtime::Step();
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                      "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, ObjectMadeInsideACreationStepRunsItsOwnCreationStepInsideThatCall) {
    auto* g = GameObject::Create("spawner");
    // No Step follows. The object is active and made outside a prefab, so AddComponent itself runs
    // Awake, and the nested child goes through Awake and OnEnable before that call returns.
    g->AddComponent<Spawner>();
    std::vector<std::string> expected{"spawner.Awake.begin", "child.Awake", "child.OnEnable", "spawner.Awake.end"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, InactiveObjectRunsCreationStepWhenFirstActivated) {
    auto* g = GameObject::Create("g");
    // Deactivating before AddComponent matters: on an active object Awake would run at once, with
    // the id still unset.
    g->SetActive(false);
    g->AddComponent<Recorder>()->id = "r";
    Runtime::Step();
    EXPECT_TRUE(gCalls.empty());
    g->SetActive(true);
    Runtime::Step();
    std::vector<std::string> expected{"r.Awake", "r.OnEnable", "r.Start", "r.Update"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndRefsTurnNone) {
    auto* parent = Instantiate(RecorderPrefab("p"));
    auto* child = Instantiate(RecorderPrefab("c"), parent);
    // The refs watch the objects without keeping them alive, so they can be tested after the frame
    // end, when the raw pointers may no longer be used.
    Ref<GameObject> pr(parent);
    Ref<Recorder> cr(child->GetComponent<Recorder>());
    Runtime::Step();
    gCalls.clear();
    Destroy(parent);
    EXPECT_TRUE(pr) << "still there until the end of the frame";
    Runtime::Step();
    EXPECT_FALSE(pr);
    EXPECT_FALSE(cr);
    // Only the parent was passed to Destroy. A count of exactly one shows that the child goes with
    // it and that neither object is torn down twice.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "p.OnDestroy"), 1);
}

// Its teardown tries to grow the dying object: a component and a child made then must not
// outlive the object on the update list.
class Regrower : public Component {
public:
    void OnDestroy() override {
        gameObject()->AddComponent<Recorder>()->id = "late";
        GameObject::Create("late child", gameObject())->AddComponent<Recorder>()->id = "late child";
    }
};

TEST_F(LifecycleTest, NothingAttachesToAnObjectBeingDestroyed) {
    auto* g = GameObject::Create("dying");
    g->AddComponent<Regrower>();
    Runtime::Step();
    // Taken while the dying object still exists, so it is an upper bound: after the destruction
    // the list may shrink but must not have grown.
    const int listed = World::UpdateListSize();
    Log::SetQuiet(true);
    Destroy(g);
    // The first frame end carries out the destruction; the second frame would update whatever had
    // been left behind.
    Runtime::StepFrames(2);  // a freed component left on the update list is read here
    Log::SetQuiet(false);
    EXPECT_TRUE(Log::Contains("is being destroyed", LogLevel::Error));
    EXPECT_LE(World::UpdateListSize(), listed);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "late.Update"), 0);
}

// Each one, on its way out, makes and destroys the next: a chain longer than a frame's end
// can take.
class Relay : public Component {
public:
    // Counts teardowns across all instances. The fortieth returns without making a successor, so
    // the chain is finite, yet longer than one frame end handles.
    static inline int made = 0;
    void OnDestroy() override {
        if (++made >= 40) return;
        auto* next = GameObject::Create("relay");
        next->AddComponent<Relay>();
        Destroy(next);
    }
};

TEST_F(LifecycleTest, AnEndlessDestructionChainIsCutAtTheFrameEndAndReported) {
    Relay::made = 0;
    auto* first = GameObject::Create("relay");
    first->AddComponent<Relay>();
    Log::SetQuiet(true);
    Destroy(first);
    Runtime::Step();
    const int afterOne = Relay::made;
    Runtime::Step();
    Log::SetQuiet(false);
    EXPECT_TRUE(Log::Contains("Destruction still queued", LogLevel::Warning));
    // More than one link is handled in the same frame end, but not the whole chain: the count
    // stops at 40, so the later growth also proves that afterOne was below 40.
    EXPECT_GT(afterOne, 1);
    EXPECT_GT(Relay::made, afterOne) << "the rest goes on at the next frame's end";
}

TEST_F(LifecycleTest, DeactivationDisablesAndStopsUpdates) {
    auto* g = Instantiate(RecorderPrefab("r"));
    Runtime::Step();
    gCalls.clear();
    g->SetActive(false);
    Runtime::Step();
    std::vector<std::string> expected{"r.OnDisable"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPositionWhenAsked) {
    auto* a = GameObject::Create("a");
    a->transform()->anchoredPosition = {100, 50};
    a->transform()->localScale = {2, 2, 1};
    auto* b = GameObject::Create("b");
    b->transform()->anchoredPosition = {10, 10};
    // Keeping the world position means undoing the parent's transform: (10 - 100) / 2 = -45 and
    // (10 - 50) / 2 = -20 relative to the parent, with a local scale of 0.5 so that 2 * 0.5 gives
    // 1.
    b->SetParent(a, true);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 10);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 10);
    EXPECT_FLOAT_EQ(b->transform()->lossyScale().x, 1);
    auto* c = GameObject::Create("c");
    c->transform()->anchoredPosition = {10, 10};
    // Without keeping it, the local values stay and the parent is applied on top: 100 + 2 * 10 =
    // 120 and 50 + 2 * 10 = 70.
    c->SetParent(a, false);
    EXPECT_FLOAT_EQ(c->transform()->position().x, 120);
    EXPECT_FLOAT_EQ(c->transform()->position().y, 70);
}

TEST_F(LifecycleTest, FindChildrenAndSiblingOrder) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    GameObject::Create("deep", b);
    EXPECT_EQ(root->Find("b/deep")->name, "deep");
    EXPECT_EQ(root->Find("missing"), nullptr);
    // Moves b from index 1 to 0, which pushes a from 0 to 1. Find takes a slash-separated path and
    // gives null when nothing matches.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, SingleLoadReplacesSceneButPersistentObjectsSurvive) {
    std::vector<SceneEntry> list{
        {"First",
         [](Scene&) {
             Instantiate(RecorderPrefab("keeper"));
             Instantiate(RecorderPrefab("local"));
         }},
        {"Second", [](Scene&) { Instantiate(RecorderPrefab("second")); }},
    };
    // Boot opens the first entry of the list, so build index 0 is active before any step.
    Runtime::Boot(list);
    Scene* first = SceneManager::GetActiveScene();
    GameObject* keeper = first->Find("keeper");
    Ref<GameObject> local(first->Find("local"));
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0) << "loads at the end of the frame";
    Runtime::Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(local);
}

TEST_F(LifecycleTest, AdditiveAndBackgroundLoadsAndUnload) {
    std::vector<SceneEntry> list{{"Main", [](Scene&) { GameObject::Create("m"); }},
                                 {"Overlay", [](Scene&) { GameObject::Create("o"); }}};
    std::vector<std::string> events;
    Runtime::Boot(list);
    // Subscribed after Boot, so the load of Main does not appear among the events.
    SceneManager::sceneLoaded().Add([&](Scene* s, LoadSceneMode) { events.push_back("loaded " + s->name()); });
    SceneManager::sceneUnloaded().Add([&](Scene* s) { events.push_back("unloaded " + s->name()); });
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    // A background load takes two steps: the first only shows progress, the second finishes it.
    Runtime::Step();
    EXPECT_FALSE(op->isDone);
    EXPECT_GT(op->progress, 0.f);
    Runtime::Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main") << "an additive load keeps the active scene";
    auto un = SceneManager::UnloadSceneAsync("Overlay");
    Runtime::StepFrames(2);
    EXPECT_TRUE(un->isDone);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    std::vector<std::string> expected{"loaded Overlay", "unloaded Overlay"};
    EXPECT_EQ(events, expected);
}

TEST_F(LifecycleTest, SingleBackgroundLoadReplacesOnALaterFrame) {
    std::vector<SceneEntry> list{{"A", [](Scene&) { GameObject::Create("a"); }},
                                 {"B", [](Scene&) { GameObject::Create("b"); }}};
    Runtime::Boot(list);
    // Compare with LoadScene, which replaces the scene at the end of the very next frame; here the
    // old scene is still active after one step.
    auto op = SceneManager::LoadSceneAsync(1);
    Runtime::Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    Runtime::Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}
