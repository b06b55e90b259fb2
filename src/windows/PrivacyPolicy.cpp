#include "windows/PrivacyPolicy.h"

namespace TuvoCore {

void PrivacyPolicy::Start() { ShowDocument(TEXT_PATH); }

}  // namespace TuvoCore
