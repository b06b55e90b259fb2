#pragma once
#include <string>

#include "platform/Component.h"

namespace TuvoCore {

// The system's exit dialog, shown by the back key on a scene whose back entry asks for it:
// the positive button quits the app, the negative one (or dismissing it) keeps playing.
class AndroidDialog : public Engine::Component {
public:
    static constexpr const char* TITLE_KEY = "android_dialog_title";
    static constexpr const char* MESSAGE_KEY = "android_dialog_message";
    static constexpr const char* YES_KEY = "yes";
    static constexpr const char* NO_KEY = "no";

    // The system calls these with the dialog and the button's value.
    class PositiveButtonListner {
    public:
        void onClick(const AndroidDialog* obj, int value);
    };
    class NegativeButtonListner {
    public:
        explicit NegativeButtonListner(AndroidDialog* dialog) : mDialog(dialog) {}
        void onClick(const AndroidDialog* obj, int value);
        AndroidDialog* mDialog = nullptr;
    };

    std::string mTitle;
    std::string mMessage;
    std::string mYes;
    std::string mNo;

    void ShowDialog();
    // Reads the four texts; done at the first frame, once.
    void ReadTexts();

    void Start() override;
};

}  // namespace TuvoCore
