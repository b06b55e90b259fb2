/*
 * Answers Android-style system calls on a Linux desktop by running command-line tools and reading
 * .desktop files. A recorded call does its work, then passes its arguments and outcome to Record,
 * which appends them to the log that Calls() exposes. Programs are reached through Capture, Launch
 * and IsOnPath, so a runner installed with SetRunner beforehand replaces the real processes.
 * Package calls depend on FindDesktopFile, which checks the ID and then searches the data folders
 * in order.
 */
#include "engine/os/AndroidBridge.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/os/OsStates.h"
#include "engine/os/SystemDialog.h"

namespace Engine {
namespace {

struct State {
    std::vector<AndroidCall> calls;
    AndroidSystemRunner runner;
};

StateSlot<State> slot{"AndroidBridge"};

State& S() { return slot.Get(); }

ProcessOutput Capture(const std::vector<std::string>& argv) {
    return S().runner.capture ? S().runner.capture(argv) : ProcessRunner::Capture(argv);
}

bool Launch(const std::vector<std::string>& argv, std::string* error) {
    return S().runner.launch ? S().runner.launch(argv, error) : ProcessRunner::Launch(argv, error);
}

bool IsOnPath(const std::string& program) {
    return S().runner.isOnPath ? S().runner.isOnPath(program) : ProcessRunner::IsOnPath(program);
}

// Hands `ok` back unchanged, so a caller can record its outcome and return it in one statement.
bool Record(const std::string& name, std::vector<std::string> args, bool ok, const std::string& result) {
    S().calls.push_back({name, std::move(args), ok, result});
    return ok;
}

bool SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// RFC 3986: a letter, then letters, digits, "+", "-" or "."; lower-cased.
std::string SchemeOf(const std::string& uri) {
    const size_t colon = uri.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(uri[0])))
        return std::string();
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for non-ASCII bytes.
        const unsigned char c = static_cast<unsigned char>(uri[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::string();
        scheme.push_back(char(std::tolower(c)));
    }
    return scheme;
}

std::string Trim(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// Keys of the [Desktop Entry] group.
std::map<std::string, std::string> ReadDesktopEntry(const std::string& path) {
    std::map<std::string, std::string> keys;
    std::ifstream in(path);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // A later group such as [Desktop Action new] switches this off again, so its own Exec
            // line is not taken for the application's.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const size_t eq = line.find('=');
        // Only the first '=' splits, so "Exec=env A=1 game" keeps "env A=1 game" as its value;
        // emplace leaves the first value in place when a key repeats.
        if (inEntry && eq != std::string::npos) keys.emplace(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return keys;
}

// Lists the user's folder before the system ones; FindDesktopFile stops at the first match, so
// this order sets the precedence.
std::vector<std::string> DataDirs() {
    std::vector<std::string> dirs;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && home[0] == '/')
        dirs.push_back(home);
    else if (const char* h = std::getenv("HOME"))
        dirs.push_back(std::string(h) + "/.local/share");
    const char* list = std::getenv("XDG_DATA_DIRS");
    std::stringstream rest(list && *list ? list : "/usr/local/share:/usr/share");
    std::string dir;
    // Empty and relative elements are skipped: "/a::b:/c" gives /a and /c.
    while (std::getline(rest, dir, ':'))
        if (!dir.empty() && dir[0] == '/') dirs.push_back(dir);
    return dirs;
}

std::string NoActivity(const std::string& uri) {
    return "No Activity found to handle Intent { act=android.intent.action.VIEW dat=" + uri + " }";
}

// Field codes expand to files and URLs we never pass; %% is a literal percent sign.
std::string DropFieldCodes(const std::string& arg) {
    std::string out;
    for (size_t i = 0; i < arg.size(); ++i) {
        if (arg[i] != '%' || i + 1 >= arg.size()) {
            out.push_back(arg[i]);
            continue;
        }
        // Steps over the character after '%', whatever it is: "a%fb" becomes "ab" and "100%%"
        // becomes "100%".
        if (arg[++i] == '%') out.push_back('%');
    }
    return out;
}

}  // namespace

std::unique_ptr<OwnedState> OsStates::NewAndroidBridge() { return slot.Fill(); }

bool AndroidBridge::StartViewIntent(const std::string& uri, std::string* error) {
    const std::string scheme = SchemeOf(uri);
    if (scheme.empty()) {
        SetError(error, NoActivity(uri));
        return Record("StartViewIntent", {uri}, false, NoActivity(uri));
    }
    ProcessOutput handler = Capture({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme});
    // A query that fails to start, exits non-zero or prints only white space counts as no handler.
    const std::string desktop = handler.started && handler.exitCode == 0 ? Trim(handler.output) : std::string();
    if (desktop.empty()) {
        SetError(error, NoActivity(uri));
        return Record("StartViewIntent", {uri}, false, NoActivity(uri));
    }
    std::string launchError;
    if (!Launch({"xdg-open", uri}, &launchError)) {
        SetError(error, launchError);
        return Record("StartViewIntent", {uri}, false, launchError);
    }
    return Record("StartViewIntent", {uri}, true, desktop);
}

bool AndroidBridge::IsPackageInstalled(const std::string& packageId) {
    const std::string file = FindDesktopFile(packageId);
    return Record("IsPackageInstalled", {packageId}, !file.empty(), file);
}

bool AndroidBridge::LaunchPackage(const std::string& packageId, std::string* error) {
    const std::string file = FindDesktopFile(packageId);
    if (file.empty()) {
        const std::string text = "No launch intent for package " + packageId;
        SetError(error, text);
        return Record("LaunchPackage", {packageId}, false, text);
    }
    std::vector<std::string> argv = {"gtk-launch", packageId};
    // A missing Exec key reads as an empty string here and splits into no arguments.
    if (!IsOnPath("gtk-launch")) argv = SplitExec(ReadDesktopEntry(file)["Exec"]);
    std::string launchError = argv.empty() ? "The application " + packageId + " has no command" : std::string();
    // An empty argv stops at the first test, so Launch is not called and the text prepared above
    // becomes the error.
    const bool ok = !argv.empty() && Launch(argv, &launchError);
    if (!ok) SetError(error, launchError);
    return Record("LaunchPackage", {packageId}, ok, ok ? argv[0] : launchError);
}

AndroidLocale AndroidBridge::GetLocale() {
    AndroidLocale locale = LocaleFromEnvironment();
    Record("GetLocale", {}, true, locale.language + "_" + locale.country);
    return locale;
}

int AndroidBridge::SdkInt() {
    Record("SdkInt", {}, true, std::to_string(kSdkInt));
    return kSdkInt;
}

void AndroidBridge::ShowAlertDialog(const std::string& title, const std::string& message, const std::string& yesText,
                                    const std::string& noText, const std::function<void(bool positive)>& onChoice) {
    const DialogChoice choice = SystemDialog::AskYesNo(title, message, yesText, noText);
    const char* answer = choice == DialogChoice::Yes ? "yes" : choice == DialogChoice::No ? "no" : "closed";
    Record("ShowAlertDialog", {title, message, yesText, noText}, true, answer);
    // Runs after the call is recorded, so calls the callback makes come later in the log; a closed
    // dialog reaches it as false, like "no".
    if (onChoice) onChoice(choice == DialogChoice::Yes);
}

const std::vector<AndroidCall>& AndroidBridge::Calls() { return S().calls; }
void AndroidBridge::ClearCalls() { S().calls.clear(); }
void AndroidBridge::SetRunner(AndroidSystemRunner runner) { S().runner = std::move(runner); }

AndroidLocale AndroidBridge::ParseLocale(const std::string& value) {
    AndroidLocale locale;
    if (value.empty() || value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) return locale;
    size_t i = 0;
    while (i < value.size() && std::isalpha(static_cast<unsigned char>(value[i])))
        locale.language.push_back(char(std::tolower(static_cast<unsigned char>(value[i++]))));
    // "pt_BR.UTF-8" gives "pt" and "BR": the country ends at the first character that is neither
    // letter nor digit.
    if (i < value.size() && (value[i] == '_' || value[i] == '-')) {
        for (++i; i < value.size() && std::isalnum(static_cast<unsigned char>(value[i])); ++i)
            locale.country.push_back(char(std::toupper(static_cast<unsigned char>(value[i]))));
    }
    // A language of any other length clears the country too, so "english_US" gives an empty
    // locale.
    if (locale.language.size() < 2 || locale.language.size() > 3) locale = AndroidLocale{};
    return locale;
}

AndroidLocale AndroidBridge::LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even when it names no language: LC_ALL=C hides
        // LANG=he_IL.
        if (value && *value) return ParseLocale(value);
    }
    return AndroidLocale{};
}

// Needs two or more dot-separated elements, none empty or starting with a digit:
// "com.example.game" passes, while "game", "com..x" and "com.2x" fail. No slash can pass, which
// keeps the ID one path element in FindDesktopFile.
bool AndroidBridge::IsValidPackageId(const std::string& id) {
    if (id.empty() || id.size() > 255) return false;
    int elements = 0;
    bool elementStart = true;
    for (unsigned char c : id) {
        if (c == '.') {
            if (elementStart) return false;  // empty element
            elementStart = true;
            continue;
        }
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
        if (elementStart && std::isdigit(c)) return false;
        if (elementStart) ++elements;
        elementStart = false;
    }
    // A trailing dot leaves elementStart set and so fails here.
    return !elementStart && elements >= 2;
}

std::string AndroidBridge::FindDesktopFile(const std::string& packageId) {
    if (!IsValidPackageId(packageId)) {
        Log::Warning("Not an application ID: \"" + packageId + "\"");
        return std::string();
    }
    // The first folder that has the file decides: a hidden user entry masks a system one.
    for (const std::string& dir : DataDirs()) {
        const std::string path = dir + "/applications/" + packageId + ".desktop";
        if (!std::ifstream(path).good()) continue;
        auto keys = ReadDesktopEntry(path);
        return keys["Hidden"] == "true" ? std::string() : path;
    }
    return std::string();
}

std::vector<std::string> AndroidBridge::SplitExec(const std::string& exec) {
    std::vector<std::string> args;
    std::string current;
    bool quoted = false;
    // Set by a quote, so that "" still yields an empty argument.
    bool any = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Outside quotes a backslash is an ordinary character.
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            current.push_back(exec[++i]);
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any || !current.empty()) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current.push_back(c);
        }
    }
    if (any || !current.empty()) args.push_back(current);
    std::vector<std::string> cleaned;
    for (const auto& arg : args) {
        // An argument that was only a field code disappears.
        std::string value = DropFieldCodes(arg);
        // "%U" empties here and is dropped, while an argument that was already empty, written as
        // "", stays.
        if (!value.empty() || arg.empty()) cleaned.push_back(value);
    }
    return cleaned;
}

}  // namespace Engine
