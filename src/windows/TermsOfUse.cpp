/*
 * Shows the terms of use at start through TextWindow's shared document lookup.
 */
#include "windows/TermsOfUse.h"

namespace TuvoCore {

void TermsOfUse::Start() { ShowDocument(TEXT_PATH, DOCUMENT_KEY); }

}  // namespace TuvoCore
