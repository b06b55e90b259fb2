#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace TuvoCore {

// The framework's static toolbox: platform flags, screen classes, deferred actions, store
// links, counters in the stored preferences, sprites from textures and MD5 text.
class Utils {
public:
    enum class EditorForcePlatformType : int32_t { None = 0, Android = 1, IOS = 2 };

    static constexpr const char* EDITOR_FORCE_PLATFORM_KEY = "TuvoCore_EditorForcePlatform";
    // The platform an editor run is told to behave as; this build is never an editor run.
    static EditorForcePlatformType _editorForcePlatform;

    // The desktop takes the Android paths unless told it is an iPhone.
    static bool IsAndroid();
    static bool IsIOS();
    static bool IsEditor() { return false; }

    static void SetForcePlatformForNextPlayMode(EditorForcePlatformType type);
    static void LoadEditorForcePlatformIfNeeded();

    static bool IsPortrait();
    static bool IsLandscape();
    static float GetScreenAspectRatio();
    static bool IsVeryTallScreen();
    static bool IsTallScreen();
    static bool IsWideScreen();
    static bool IsVeryWideScreen();

    // Each runs on `host` and ends, without running the action, when the host is destroyed or
    // deactivated first.
    static Engine::RoutineHandle SetTimer(Engine::Component* host, float duration, std::function<void()> action);
    static Engine::RoutineHandle ExecuteNextFrame(Engine::Component* host, std::function<void()> action);
    static Engine::RoutineHandle ExecuteAfterEndOfFrame(Engine::Component* host, std::function<void()> action);

    // The store app's link (first) and the web page of the same app (second).
    static std::pair<std::string, std::string> GetStoreUrl(const std::string& storeId);
    static void RateApp();
    static void OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                      const std::function<void()>& fallbackAction);

    static void IncrementPreferenceInt(const std::string& key);
    static Engine::SpritePtr CreateSprite(const Engine::TexturePtr& texture);
    // 32 upper-case hex characters over the text's one-byte-per-character form.
    static std::string CalculateMD5Hash(const std::string& input);

    // The texture file cache's download routines (UtilsDownload.cpp); start them on a host.
    static Engine::Routine DownloadOrLoadTexture(std::string name, std::string url,
                                                 std::function<void(const std::string&)> assign,
                                                 std::function<void()> onFailed);
    static Engine::Routine DownloadTexture(std::string uri, std::function<void(const Engine::TexturePtr&)> assign);

private:
    static const char* PlatformName(EditorForcePlatformType type);
};

}  // namespace TuvoCore
