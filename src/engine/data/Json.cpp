/*
 * Parses JSON text into an ordered tree and writes trees back, turning exceptions into a failed
 * result or an empty string. Json::Parse runs nlohmann's SAX parser, which reports to TreeBuilder:
 * scalars go through Place, containers through Open and Close, and the stack of open containers
 * tells where the next value belongs. A handler that returns false ends the parse; the depth limit
 * and the stop flag work that way and leave their reason in error_. The root is handed out only on
 * success.
 */
#include "engine/data/Json.h"

#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

using Value = nlohmann::ordered_json;
using Object = Value::object_t;
using Members = Object::Container;

// Builds the tree itself: the library's own builder inserts each member through a search of
// the members before it, so a wide object took quadratic time. Here a member is appended and
// duplicates are found through an index, made only for objects wide enough to need one; a
// repeated key keeps its first place and takes the last value, as the library does.
class TreeBuilder : public nlohmann::json_sax<Value> {
public:
    TreeBuilder(int maxDepth, const std::atomic<bool>* stop) : maxDepth_(maxDepth), stop_(stop) {}

    // Place returns a pointer, which converts to the bool the parser expects: null, meaning
    // stopped, ends the parse.
    bool null() override { return Place(Value(nullptr)); }
    bool boolean(bool v) override { return Place(Value(v)); }
    bool number_integer(number_integer_t v) override { return Place(Value(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Place(Value(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Place(Value(v)); }
    bool string(string_t& v) override { return Place(Value(std::move(v))); }
    bool binary(binary_t& v) override { return Place(Value::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Value::object()); }
    bool start_array(std::size_t) override { return Open(Value::array()); }
    bool key(string_t& k) override {
        // Held until the member's value arrives. One key is enough for all levels, because Place
        // has used it up before a nested object reports its own keys.
        key_ = std::move(k);
        return Running();
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error_ = e.what();
        return false;
    }

    Value root;
    const std::string& error() const { return error_; }

private:
    static constexpr size_t kIndexFrom = 16;  // narrower objects are searched directly

    // `value` points into the parent's storage. It stays valid because a parent gains no further
    // items while its child is open, and Close drops the pointer before the next sibling can move
    // them.
    struct OpenContainer {
        Value* value;
        std::unordered_map<std::string, size_t> index;
    };

    bool Running() {
        // Polled at values, keys and closing brackets. Relaxed order is enough, as only the flag
        // itself is read and no other data depends on it.
        if (stop_ && stop_->load(std::memory_order_relaxed)) {
            error_ = "the parse was stopped";
            return false;
        }
        return true;
    }

    Value* Place(Value value) {
        if (!Running()) return nullptr;
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        OpenContainer& parent = open_.back();
        if (parent.value->is_array()) {
            auto& items = parent.value->get_ref<Value::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        Members& members = parent.value->get_ref<Object&>();
        if (const std::optional<size_t> at = Find(parent, members)) {
            members[*at].second = std::move(value);
            return &members[*at].second;
        }
        // The index is built when the 16th member arrives: the 15 present are entered at 0 to 14,
        // the new one at 15. From then on each appended member is entered as well, or Find would
        // miss it.
        if (!parent.index.empty() || members.size() + 1 == kIndexFrom) {
            if (parent.index.empty())
                for (size_t i = 0; i < members.size(); ++i) parent.index.emplace(members[i].first, i);
            parent.index.emplace(key_, members.size());
        }
        // Moves the key away, so the index entry above has to be made first.
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }

    std::optional<size_t> Find(const OpenContainer& parent, const Members& members) const {
        if (!parent.index.empty()) {
            auto it = parent.index.find(key_);
            if (it == parent.index.end()) return std::nullopt;
            return it->second;
        }
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].first == key_) return i;
        return std::nullopt;
    }

    bool Open(Value container) {
        // Refused before it grows: copying or dumping a very deep tree recurses.
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            // With maxDepth 2, [[1]] passes, while the third bracket of [[[1]]] is refused because
            // two containers are already open.
            error_ = "JSON document nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // Stored in its parent while still empty; the children are then added in place through the
        // pointer pushed below.
        Value* placed = Place(std::move(container));
        if (!placed) return false;
        open_.push_back({placed, {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return Running();
    }

    int maxDepth_;
    // May be null, in which case the parse cannot be stopped.
    const std::atomic<bool>* stop_;
    std::vector<OpenContainer> open_;
    std::string key_;
    std::string error_;
};

}  // namespace

JsonResult Json::Parse(std::string_view text, int maxDepth, const std::atomic<bool>* stop) {
    JsonResult result;
    TreeBuilder builder(maxDepth, stop);
    try {
        result.ok = Value::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // Drops the half-built tree. A reason already recorded by the builder takes precedence
        // over the exception's text.
        builder.root = nullptr;
        result.ok = false;
        if (builder.error().empty()) result.error = e.what();
    }
    if (result.ok) {
        result.value = std::move(builder.root);
    } else {
        if (result.error.empty()) result.error = builder.error().empty() ? "unreadable JSON" : builder.error();
        result.value = nullptr;
    }
    return result;
}

std::string Json::Dump(const nlohmann::ordered_json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        // An empty string can only mean failure, as even a null value is written as "null".
        return std::string();
    }
}

}  // namespace Engine
