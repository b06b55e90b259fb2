/*
 * Answers yes/no questions from a queue of scripted choices, from the headless rule or from a real
 * SDL box, in that order. Notices go to the log and, with a display, to a box. Both kinds end up
 * as records in one shared state, which the remaining methods read, clear or preset.
 */
#include "engine/os/SystemDialog.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <deque>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/os/OsStates.h"

namespace Engine {
namespace {

struct State {
    std::deque<DialogChoice> script;
    std::vector<DialogRecord> shown;
    int headless = -1;  // -1: detect
};

StateSlot<State> slot{"SystemDialog"};

State& S() { return slot.Get(); }

bool DetectHeadless() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The driver name decides first: "dummy" is headless even with DISPLAY set.
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return !(x && *x) && !(wayland && *wayland);
}

DialogChoice ShowBox(const DialogRecord& r) {
    enum { KNo = 0, KYes = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, KNo, r.noText.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, KYes, r.yesText.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = SDL_GetKeyboardFocus();
    data.title = r.title.c_str();
    data.message = r.message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    // Matches neither button id, so a box dismissed without a button reads as Closed.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        Log::Error(std::string("Cannot show the message box: ") + SDL_GetError());
        return DialogChoice::Closed;
    }
    return pressed == KYes ? DialogChoice::Yes : pressed == KNo ? DialogChoice::No : DialogChoice::Closed;
}

}  // namespace

std::unique_ptr<OwnedState> OsStates::NewSystemDialog() { return slot.Fill(); }

DialogChoice SystemDialog::AskYesNo(const std::string& title, const std::string& message, const std::string& yesText,
                                    const std::string& noText) {
    State& s = S();
    DialogRecord record{title, message, yesText, noText, DialogChoice::Closed, false};
    // A queued answer wins even in a headless run. With Yes queued once, the first call returns
    // Yes and the next falls through to the headless check.
    if (!s.script.empty()) {
        record.answer = s.script.front();
        record.scripted = true;
        s.script.pop_front();
    } else if (IsHeadless()) {
        Log::Info("Headless run: the dialog \"" + title + "\" closes without an answer");
    } else {
        record.answer = ShowBox(record);
    }
    // Recorded only after the box has closed, so the entry holds the final answer.
    s.shown.push_back(record);
    return record.answer;
}

void SystemDialog::Tell(const std::string& title, const std::string& message) {
    Log::Warning(title + ": " + message);
    DialogRecord record{title, message, std::string(), std::string(), DialogChoice::Closed, false};
    // A notice leaves the script alone: queued answers stay for the next AskYesNo.
    if (!IsHeadless() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                                  SDL_GetKeyboardFocus()) != 0)
        Log::Warning(std::string("Cannot show the message box: ") + SDL_GetError());
    S().shown.push_back(record);
}

void SystemDialog::ScriptAnswer(DialogChoice answer) { S().script.push_back(answer); }
void SystemDialog::ClearScript() { S().script.clear(); }
size_t SystemDialog::ScriptedAnswersLeft() { return S().script.size(); }
// Refers to the live list: later dialogs append to it and ClearShown empties it.
const std::vector<DialogRecord>& SystemDialog::Shown() { return S().shown; }
void SystemDialog::ClearShown() { S().shown.clear(); }
void SystemDialog::SetHeadless(bool headless) { S().headless = headless ? 1 : 0; }
// Until SetHeadless is called, the environment is read afresh on each call.
bool SystemDialog::IsHeadless() { return S().headless < 0 ? DetectHeadless() : S().headless == 1; }

}  // namespace Engine
