#pragma once
#include <string>
#include <string_view>

namespace Engine {

// Percent-encoding of addresses (RFC 3986): whatever goes into an address from outside, a
// folder name or an identifier, is encoded, so it cannot change the address's shape.
class Url {
public:
    // Every byte except the unreserved ones (letters, digits, - . _ ~) and those in `keep`
    // becomes %XX.
    static std::string Encode(std::string_view text, std::string_view keep = {});

    // "file://" + the absolute path, encoded except for its slashes (libcurl decodes it).
    static std::string FromFilePath(std::string_view absolutePath);
};

}  // namespace Engine
