#pragma once
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace TuvoCore {

// The framed girl posed for her picture. While the picture is taken the frame fills the screen
// but for a margin, growing taller on a tall screen, and the girl grows with the photo area so
// that she fills it; afterwards everything returns to the screen's layout. The frame art is
// sliced, so a taller frame keeps its corners and the row of hearts along its top and bottom.
class PhotoPose : public Engine::Component {
public:
    // The frame, the photo area inside it and the node that carries the girl.
    Engine::Ref<Engine::RectTransform> frame;
    Engine::Ref<Engine::RectTransform> photo;
    Engine::Ref<Engine::RectTransform> subject;
    // The frame's border round the photo area (units on each side), and the widest the girl can
    // be (her canvas, wings included) in photo units as laid out: she never grows wider than the photo.
    float border = 60;
    float subjectWidth = 0;
    // The frame's scale in the screen's layout (an arrival may still be scaling it in).
    float layoutScale = 1;
    // Clear space round the posed frame, as a share of the screen's shorter side.
    float margin = 0.03f;

    void Strike();
    void Relax();
    bool posed() const { return laidOut_.has_value(); }

private:
    struct Layout {
        Engine::Vector2 framePosition, frameSize, photoSize, subjectPosition;
        Engine::Vector3 frameScale, subjectScale;
    };
    Layout Read() const;
    void Write(const Layout& l);
    Layout Posed(const Layout& laidOut) const;

    std::optional<Layout> laidOut_;
};

}  // namespace TuvoCore
