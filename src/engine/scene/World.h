#pragma once
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// The engine's bookkeeping of live components: creation batches, the first-frame queue, the
// update list and deferred destruction.
class World {
public:
    // Components added inside a batch get their creation step when that batch ends, so the
    // fields a builder sets are in place by then.
    static void BeginBatch();
    static void EndBatch();
    static bool InBatch();

    static void OnAttached(Component* c);
    static void OnBecameActive(GameObject* root);
    static void OnBecameInactive(GameObject* root);
    static void OnEnabledChanged(Component* c);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void QueueDestroy(GameObject* g);
    static void QueueDestroy(Component* c);
    static void FlushDestroyed();
    static void DestroyImmediate(GameObject* g);

    static int UpdateListSize();

private:
    static void Awaken(Component* c);
    static void NotifyDestroy(GameObject* g);
    // Stops a component's routines and delivers its last hooks before it goes away.
    static void TearDown(Component* c);
    static void RemoveComponentNow(Component* c);
};

}  // namespace Engine
