#pragma once
#include "engine/base/Ref.h"
#include "engine/ui/InputField.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// The sign-in form of the parents' menu. Nothing is signed in to yet: the button closes the
// form and the fields are never read.
class SignIn : public InstantCloseWindow {
public:
    Engine::Ref<Engine::InputField> emailInputField;
    Engine::Ref<Engine::InputField> passwordInputField;

    void OnTapSignIn();
};

}  // namespace TuvoCore
