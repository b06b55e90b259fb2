#pragma once
#include <map>
#include <optional>
#include <string>

namespace TestSupport {

// A temporary home folder for one test: HOME and the XDG_* variables point inside it while
// the object lives, and the previous values come back (and the folder goes) afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

    // Sets (or, with nullopt, unsets) a variable for the rest of this object's life.
    void SetEnv(const std::string& name, const std::optional<std::string>& value);

    static void WriteFile(const std::string& path, const std::string& content);
    static std::string ReadFile(const std::string& path);

private:
    std::string root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace TestSupport
