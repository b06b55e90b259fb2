#include "core/PlatformFacts.h"

#include <cctype>

#include "core/Constants.h"
#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Url.h"
#include "engine/base/Utf8.h"
#include "engine/core/Application.h"
#include "engine/data/Md5.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"

namespace TuvoCore {

Utils::EditorForcePlatformType Utils::_editorForcePlatform = Utils::EditorForcePlatformType::None;

namespace {
Engine::Routine WaitSecondsThen(float duration, std::function<void()> action) {
    co_await Engine::Seconds{duration};
    action();
}
Engine::Routine WaitFrameThen(std::function<void()> action) {
    co_await Engine::NextFrame{};
    action();
}
Engine::Routine WaitEndOfFrameThen(std::function<void()> action) {
    co_await Engine::EndOfFrame{};
    action();
}

// The text as the platform's one-byte encoding sees it: one byte per UTF-16 unit, anything
// beyond ASCII becoming "?" (so a character outside the BMP, two units, gives two).
std::string ToAsciiBytes(const std::string& input) {
    std::string out;
    for (char32_t c : Engine::Utf8::Decode(input)) {
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else out.append(c > 0xFFFF ? "??" : "?");
    }
    return out;
}
}  // namespace

bool Utils::IsAndroid() { return Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer; }

bool Utils::IsIOS() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

const char* Utils::PlatformName(EditorForcePlatformType type) {
    switch (type) {
        case EditorForcePlatformType::Android: return "Android";
        case EditorForcePlatformType::IOS: return "IOS";
        default: return "None";
    }
}

void Utils::SetForcePlatformForNextPlayMode(EditorForcePlatformType type) {
    Engine::PlayerPrefs::SetInt(EDITOR_FORCE_PLATFORM_KEY, static_cast<int>(type));
    Engine::Log::Info(std::string(PlatformName(type)) + " behaviour will be forced in the next editor run");
}

void Utils::LoadEditorForcePlatformIfNeeded() {
    if (!Engine::PlayerPrefs::HasKey(EDITOR_FORCE_PLATFORM_KEY)) return;
    _editorForcePlatform = static_cast<EditorForcePlatformType>(Engine::PlayerPrefs::GetInt(EDITOR_FORCE_PLATFORM_KEY));
    Engine::Log::Warning(std::string("Forcing ") + PlatformName(_editorForcePlatform) + " behaviour in editor!");
    Engine::PlayerPrefs::DeleteKey(EDITOR_FORCE_PLATFORM_KEY);
}

bool Utils::IsPortrait() { return Engine::Screen::width() < Engine::Screen::height(); }

bool Utils::IsLandscape() { return Engine::Screen::height() < Engine::Screen::width(); }

float Utils::GetScreenAspectRatio() {
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

bool Utils::IsVeryTallScreen() { return GetScreenAspectRatio() <= Constants::AspectRatios::VERY_TALL_SCREEN; }

bool Utils::IsTallScreen() { return GetScreenAspectRatio() <= Constants::AspectRatios::TALL_SCREEN; }

bool Utils::IsWideScreen() { return GetScreenAspectRatio() >= Constants::AspectRatios::WIDE_SCREEN; }

bool Utils::IsVeryWideScreen() { return GetScreenAspectRatio() >= Constants::AspectRatios::VERY_WIDE_SCREEN; }

Engine::RoutineHandle Utils::SetTimer(Engine::Component* host, float duration, std::function<void()> action) {
    return host->StartCoroutine(WaitSecondsThen(duration, std::move(action)));
}

Engine::RoutineHandle Utils::ExecuteNextFrame(Engine::Component* host, std::function<void()> action) {
    return host->StartCoroutine(WaitFrameThen(std::move(action)));
}

Engine::RoutineHandle Utils::ExecuteAfterEndOfFrame(Engine::Component* host, std::function<void()> action) {
    return host->StartCoroutine(WaitEndOfFrameThen(std::move(action)));
}

namespace {
// The records are set on the settings template; without them a store link has no shape.
const GameSettings* MainSettingsOrNone() {
    SettingsManager* holder = SettingsManager::instance.get();
    if (holder && holder->_settings) return &holder->MainSettings();
    Engine::Log::Error("Utils: store links need the settings holder");
    return nullptr;
}
}  // namespace

std::pair<std::string, std::string> Utils::GetStoreUrl(const std::string& rawStoreId) {
    // Identifiers come from the content server: encoded, none can add to or reshape the address.
    const std::string storeId = Engine::Url::Encode(rawStoreId);
    const GameSettings* settings = MainSettingsOrNone();
    if (settings && settings->androidStore == GameSettings::AndroidStoreType::AmazonAppStore)
        return {"amzn://apps/android?p=" + storeId, "https://www.amazon.com/gp/mas/dl/android?p=" + storeId};
    return {"market://details?id=" + storeId, "https://play.google.com/store/apps/details?id=" + storeId};
}

void Utils::RateApp() {
    const GameSettings* settings = MainSettingsOrNone();
    if (!settings) return;
    auto [app, web] = GetStoreUrl(settings->androidIdentifier);
    OpenSpecialUrlAndroid(app, web, nullptr);
}

void Utils::OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                  const std::function<void()>& fallbackAction) {
    if (Engine::AndroidBridge::StartViewIntent(url)) return;
    if (!fallbackUrl.empty()) {
        std::string error;
        if (!Engine::AndroidBridge::StartViewIntent(fallbackUrl, &error))
            Engine::Log::Error("Utils: could not open " + fallbackUrl + ": " + error);
        return;
    }
    if (fallbackAction) fallbackAction();
}

void Utils::IncrementPreferenceInt(const std::string& key) {
    Engine::PlayerPrefs::SetInt(key, Engine::PlayerPrefs::GetInt(key, 0) + 1);
}

Engine::SpritePtr Utils::CreateSprite(const Engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                        static_cast<float>(texture->height())),
                                  {0.5f, 0.5f}, 100.f);
}

std::string Utils::CalculateMD5Hash(const std::string& input) {
    std::string hex = Engine::Md5::HexDigest(ToAsciiBytes(input));
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

}  // namespace TuvoCore
