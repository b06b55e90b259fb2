/*
 * Shows the privacy policy at start through TextWindow's shared document lookup.
 */
#include "windows/PrivacyPolicy.h"

namespace TuvoCore {

void PrivacyPolicy::Start() { ShowDocument(TEXT_PATH, DOCUMENT_KEY); }

}  // namespace TuvoCore
