#pragma once

namespace Engine {

class Collider2D;

// Trigger contacts between the active colliders, computed once a frame after the update.
// While two overlap (at least one a trigger), every component of both objects that is an
// ITriggerHandler gets OnTriggerStay2D(other) each frame; when the overlap ends, by moving apart,
// deactivation or destruction, each side still in existence gets OnTriggerExit2D(other) once.
class TriggerSystem {
public:
    static void Step();
    static int ContactCount();

    static void Register(Collider2D* c);
    // Ends the collider's contacts now (exit calls on both sides) and stops watching it.
    static void Unregister(Collider2D* c);
    // Drops the collider without calls (it is being freed).
    static void Forget(Collider2D* c);
};

}  // namespace Engine
