#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A packaged text or data file, as loaded: its bytes and the same bytes read as text.
class TextAsset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& name() const { return name_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<uint8_t> bytes_;
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace Engine
