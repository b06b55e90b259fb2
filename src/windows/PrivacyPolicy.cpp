/*
 * Fills the window with the privacy document when the window starts.
 */
#include "windows/PrivacyPolicy.h"

namespace TuvoCore {

void PrivacyPolicy::Start() { ShowDocument(kTextPath, kDocumentKey); }

}  // namespace TuvoCore
