#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Text.h"
#include "server/DataReport.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// The page of what this app sends and keeps, opened from the parents' settings: every
// request of this run as the web layer recorded it, what lies on the device, and a button
// that clears the cached images. It reads the facts again when opened and after clearing.
class DataReportWindow : public InstantCloseWindow {
public:
    Engine::Ref<Engine::Text> text;

    void ClearCachedImages();
    void Refresh();
    // The page for a report in the current language.
    static std::string Compose(const DataReport& report);

    void Start() override;
};

}  // namespace TuvoCore
