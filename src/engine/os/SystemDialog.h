#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

enum class DialogChoice { Yes, No, Closed };

struct DialogRecord {
    std::string title;
    std::string message;
    std::string yesText;
    std::string noText;
    DialogChoice answer = DialogChoice::Closed;
    bool scripted = false;
};

// A yes/no message box of the system (SDL_ShowMessageBox, which blocks until answered), and a
// notice that only tells.
// Tests queue answers instead; a headless run without a queued answer closes the box at once.
class SystemDialog {
public:
    static DialogChoice AskYesNo(const std::string& title, const std::string& message, const std::string& yesText,
                                 const std::string& noText);

    // A notice with one button: the system's message box where there is a display, and in
    // every run a log line (a warning) with the same words.
    static void Tell(const std::string& title, const std::string& message);

    static void ScriptAnswer(DialogChoice answer);
    static void ClearScript();
    static size_t ScriptedAnswersLeft();

    static const std::vector<DialogRecord>& Shown();
    static void ClearShown();

    // Headless runs are detected from SDL_VIDEODRIVER (dummy, offscreen) and a missing display;
    // the runner can also say so.
    static void SetHeadless(bool headless);
    static bool IsHeadless();
};

}  // namespace Engine
