#pragma once
#include <string>

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

// Application-wide settings and notices.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // -1 = never sleep.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The desktop build takes the Android paths unless told otherwise.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);

    static void Quit();
    static bool quitRequested();

    // Delivered to every active component.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
};

}  // namespace Engine
