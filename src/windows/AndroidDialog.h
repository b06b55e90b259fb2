#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "localization/LocalizedSentence.h"
#include "windows/ExitDialog.h"

namespace TuvoCore {

// The exit dialog, shown by the back key on a scene whose back entry asks for it: the positive
// button quits the app, the negative one (or dismissing it) keeps playing. Drawn by the game on
// its popup layer (`exitDialog`) wherever it can draw; the system's box, which lays text out
// neither right to left nor shaped, is kept for runs without a renderer and is then given the
// texts in visual order.
class AndroidDialog : public Engine::Component {
public:
    static constexpr const char* kTitleKey = "android_dialog_title";
    static constexpr const char* kMessageKey = "android_dialog_message";
    static constexpr const char* kYesKey = "yes";
    static constexpr const char* kNoKey = "no";

    // The system calls these with the dialog and the button's value.
    class PositiveButtonListener {
    public:
        void onClick(const AndroidDialog* obj, int value);
    };
    class NegativeButtonListener {
    public:
        explicit NegativeButtonListener(AndroidDialog* dialog) : dialog(dialog) {}
        void onClick(const AndroidDialog* obj, int value);
        AndroidDialog* dialog = nullptr;
    };

    std::string title;
    std::string message;
    std::string yes;
    std::string no;
    // The in-game dialog of the popup layer; none leaves only the system box.
    Engine::Ref<ExitDialog> exitDialog;

    void ShowDialog();
    // Reads the four texts in the current language; at the first frame and at every showing,
    // so a language chosen since start-up is spoken.
    void ReadTexts();

    void Start() override;

private:
    void ShowSystemBox();
    ExitDialog::Texts texts_;
};

}  // namespace TuvoCore
