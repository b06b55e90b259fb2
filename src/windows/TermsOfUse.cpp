#include "windows/TermsOfUse.h"

namespace TuvoCore {

void TermsOfUse::Start() { ShowDocument(TEXT_PATH); }

}  // namespace TuvoCore
