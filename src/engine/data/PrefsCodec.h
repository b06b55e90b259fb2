#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// The text form of the stored preferences: one JSON object with an "int", a "float" and a
// "string" section; the type of a value is the section it sits in.
class PrefsCodec {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    // A stored string longer than this is not one of ours; it is left out when reading and
    // refused when writing, so one value cannot make every save slow.
    static constexpr size_t kMaxStringBytes = size_t(64) << 10;

    // False with `error` when the text is not such a document; `out` is then untouched.
    // Strings longer than kMaxStringBytes are dropped and named in `dropped`.
    static bool Decode(const std::string& text, Values& out, std::string& error, std::string* dropped = nullptr);
    static std::string Encode(const Values& values);
    // What one entry adds to the encoded text, with its punctuation (a section's own braces
    // and newline are left to the margin of the caller's limit).
    static size_t EntryBytes(const std::string& key, const Value& value);
    // The encoded size of a set with no entries.
    static size_t EmptyBytes();
};

}  // namespace Engine
