/*
 * Fills the window with the terms document when the window starts.
 */
#include "windows/TermsOfUse.h"

namespace TuvoCore {

void TermsOfUse::Start() { ShowDocument(kTextPath, kDocumentKey); }

}  // namespace TuvoCore
