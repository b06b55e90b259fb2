// Store identifiers from the content server: an accepted Android identifier is a package name,
// and the store address built from any identifier carries it percent-encoded, so nothing of it
// can end the query or start another part of the address.
#include <cstdint>
#include <string>

#include "core/GameSession.h"
#include "core/StoreLinks.h"
#include "engine/app/EngineContext.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "server/StoreIdentifiers.h"

namespace {
bool IsPackageNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The identifier as it reads back out of the address's last query value; false when the
// value holds anything that is neither a plain character nor a whole %XX escape.
bool DecodeQueryValue(const std::string& value, std::string& out) {
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '#' || c == '?' || c == '&' || c == ';' || c == '=' || c == '+') return false;
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 2 >= value.size()) return false;
        const int high = HexValue(value[i + 1]), low = HexValue(value[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

void CheckAddress(const std::string& address, const std::string& id) {
    const size_t query = address.find('?');
    FUZZ_CHECK(query != std::string::npos, "a store address has a query");
    const size_t value = address.find('=', query);
    FUZZ_CHECK(value != std::string::npos, "the query names the identifier");
    FUZZ_CHECK(address.find_first_of("#?&;", query + 1) == std::string::npos,
               "nothing of the identifier reshapes the address");
    std::string decoded;
    FUZZ_CHECK(DecodeQueryValue(address.substr(value + 1), decoded) && decoded == id,
               "the address carries the identifier percent-encoded");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The store links read the run's settings, which live in its session.
    static Engine::EngineContext context(TuvoCore::GameSession::AddTo);
    QuietLog quiet;
    using TuvoCore::StoreIdentifiers;
    const std::string id(reinterpret_cast<const char*>(data), size);
    if (StoreIdentifiers::IsPackageName(id)) {
        for (const char c : id) FUZZ_CHECK(IsPackageNameChar(c), "an accepted identifier is of the package-name form");
        FUZZ_CHECK(id.front() != '.' && id.back() != '.' && id.find("..") == std::string::npos &&
                       id.find('.') != std::string::npos,
                   "an accepted identifier is dot-separated elements");
    }
    if (StoreIdentifiers::IsAppStoreId(id))
        for (const char c : id) FUZZ_CHECK(c >= '0' && c <= '9', "an accepted App Store identifier is digits");
    const auto [app, web] = TuvoCore::StoreLinks::GetStoreUrl(id);
    CheckAddress(app, id);
    CheckAddress(web, id);
    return 0;
}
