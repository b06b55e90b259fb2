#pragma once
#include <string>

namespace TuvoCore {

// The MD5 text the content server and the stored keys use.
class TextHash {
public:
    // 32 upper-case hex characters over the text's one-byte-per-character form.
    static std::string CalculateMD5Hash(const std::string& input);
};

}  // namespace TuvoCore
