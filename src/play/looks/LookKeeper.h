#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "play/looks/Look.h"
#include "play/looks/LookHistory.h"

namespace TuvoCore {

// Keeps the look of the girl on the play screen: puts her kept look on when the screen opens,
// and after every frame in which anything on her changed hands the new look to the LookStore,
// which writes it in the background. Sits on the play screen next to GamePlayManager, after it.
// It also remembers the looks before her last changes for the undo button: all that changes
// from a press to its release (a rub of makeup, an item pulled off and dropped) is one change.
class LookKeeper : public Engine::Component {
public:
    enum class PartKind { Slot, Placed, FaceLayer, Hair };

    // One part of the girl that a look covers. Set by the scene's builder.
    struct PartParams {
        std::string name;  // the character's child node, and the part's name in the file
        PartKind kind = PartKind::Slot;
        // Resource path of the art: "{0}" = item number, "{1}" = character index.
        std::string artFormat;
        bool nativeSize = false;
        // Strip category whose items go on this part; -1 when none does.
        int category = -1;
        // The top: the hands follow what is worn here.
        bool setsHands = false;
    };

    // In drawing order, back to front.
    std::vector<PartParams> parts;

    static Engine::Ref<LookKeeper>& instance();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // What the girl shows now.
    Look Capture() const;
    // Dresses the girl in `look`; parts it does not list become bare.
    void Apply(const Look& look);
    // Apply, and the strip shows every thumbnail again: no item of it counts as worn.
    void Restore(const Look& look);
    // There is a change to take back, and no item is in the hand.
    bool CanUndo() const;
    // Takes the last change back; the look so made is kept like any change. False when none.
    bool Undo();
    int character() const { return character_; }
    // The part's node on the character, or none.
    Engine::GameObject* PartNode(const PartParams& part) const;
    // Where the scene lays out a placed part's art, in the girl's coordinates, with its pivot.
    bool UsualPlace(const std::string& part, Engine::Vector3& localPosition, Engine::Vector2& pivot) const;
    // The item number of the art the part shows, or 0.
    int ItemNumberOn(const PartParams& part) const;
    // A placed part just put on is drawn over every other placed part: what a child has just
    // placed is never hidden behind a hat or glasses placed before.
    static void BringToFront(Engine::GameObject* placedNode);

private:
    std::string ArtPath(const PartParams& part, int item) const;
    int ItemNumberOf(const PartParams& part, const std::string& spriteName) const;
    bool CapturePart(const PartParams& part, Look::Part& out) const;
    void ApplyPart(const PartParams& part, const Look::Part* worn);
    int DefaultHair() const;

    int character_ = 1;
    Engine::Ref<Engine::GameObject> girl_;
    struct Place {
        Engine::Vector3 localPosition;
        Engine::Vector2 pivot;
    };
    std::map<std::string, Place> usualPlaces_;
    void RememberUsualPlaces();
    void NoteChange(Look now);
    bool restored_ = false;
    Look last_;
    LookHistory history_;
    // A change began under a finger that has not been lifted yet.
    bool changeOpen_ = false;
};

}  // namespace TuvoCore
