/*
 * Answers the sign-in button by closing the form through the inherited CloseWindow.
 */
#include "windows/SignIn.h"

namespace TuvoCore {

void SignIn::OnTapSignIn() { CloseWindow(); }

}  // namespace TuvoCore
