/*
 * Turns script text into a list of actions in ascending frame order, which the lookups by frame
 * then scan. A whole script goes through Load and Parse, which sorts the list; a live one grows
 * line by line through ReadLive, which instead refuses a frame that goes backwards. Both use the
 * same line reader, so syntax and error texts agree.
 */
#include "engine/app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Engine {
namespace {
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// strtod has to use up the whole token, so "12px" fails instead of reading as 12. The finite check
// turns down "nan" and "inf", which strtod accepts.
bool ReadNumber(std::istringstream& in, float& out) {
    std::string token;
    if (!(in >> token)) return false;
    char* end = nullptr;
    double v = std::strtod(token.c_str(), &end);
    // Beyond float range the value would turn into an infinity once stored.
    if (end != token.c_str() + token.size() || !std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(v);
    return true;
}

// On a fault the comma operator sets `why` and then returns false in one statement.
bool ParseLine(const std::string& raw, InputScript::Action& a, std::string& why) {
    std::istringstream in(raw);
    std::string at, verb;
    long long frame = 0;
    if (!(in >> at) || at != "at") return why = "a line starts with \"at FRAME\"", false;
    if (!(in >> frame) || frame < 1) return why = "the frame is a number from 1", false;
    a.frame = frame;
    if (!(in >> verb)) return why = "an action follows the frame", false;
    if (verb == "press" || verb == "move" || verb == "release") {
        a.kind = verb == "press"  ? InputScript::Kind::Press
                 : verb == "move" ? InputScript::Kind::Move
                                  : InputScript::Kind::Release;
        if (!ReadNumber(in, a.x) || !ReadNumber(in, a.y)) return why = verb + " takes X Y", false;
    } else if (verb == "key") {
        std::string key;
        static constexpr const char* kArrows[] = {"left", "right", "up", "down"};
        if (!(in >> key)) return why = "key takes back, left, right, up, down or enter", false;
        const auto arrow = std::find(std::begin(kArrows), std::end(kArrows), key);
        if (key == "back")
            a.kind = InputScript::Kind::Back;
        else if (key == "enter")
            a.kind = InputScript::Kind::Enter;
        else if (arrow != std::end(kArrows))
            a.kind = InputScript::Kind::Arrow, a.arrow = static_cast<int>(arrow - std::begin(kArrows));
        else
            return why = "key takes back, left, right, up, down or enter", false;
    } else if (verb == "screenshot" || verb == "dump") {
        a.kind = verb == "dump" ? InputScript::Kind::Dump : InputScript::Kind::Screenshot;
        // The name is the rest of the line, so it may hold spaces. Trailing spaces and the
        // carriage return of a Windows line ending are cut off, and nothing is left for the check
        // of extra words below.
        std::getline(in >> std::ws, a.file);
        while (!a.file.empty() && (a.file.back() == ' ' || a.file.back() == '\r')) a.file.pop_back();
        if (a.file.empty()) return why = verb + " takes a file name", false;
        return true;
    } else if (verb == "quit") {
        a.kind = InputScript::Kind::Quit;
    } else {
        return why = "unknown action \"" + verb + "\"", false;
    }
    std::string extra;
    if (in >> extra) return why = "unexpected \"" + extra + "\"", false;
    return true;
}

enum class LineRead { Blank, Action, Bad };

// Line `number` of `source`: a comment or blank, an action, or a fault told in `error`.
LineRead ReadLine(std::string line, int number, const std::string& source, InputScript::Action& a, std::string& error) {
    // The cut comes before parsing, so a file name cannot contain a "#".
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) return LineRead::Blank;
    a.line = number;
    std::string why;
    if (ParseLine(line, a, why)) return LineRead::Action;
    error = source + ":" + std::to_string(number) + ": " + why;
    return LineRead::Bad;
}
}  // namespace

bool InputScript::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
    actions_.clear();
    source_ = sourceName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        Action a;
        const LineRead read = ReadLine(line, ++number, sourceName, a, error);
        if (read == LineRead::Bad) {
            // One bad line empties the list, so no half-read script can be replayed.
            actions_.clear();
            return false;
        }
        if (read == LineRead::Action) actions_.push_back(std::move(a));
    }
    // Stable, so that actions of one frame keep the order of their lines: a press written before a
    // screenshot still comes before it.
    std::stable_sort(actions_.begin(), actions_.end(),
                     [](const Action& x, const Action& y) { return x.frame < y.frame; });
    return true;
}

bool InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "script " + path + " could not be opened";
        return false;
    }
    std::string text;
    // Asks for one byte more than the limit: a file of exactly 16 MB passes, and a larger one
    // shows itself without being read to its end.
    text.resize(kMaxScriptBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "script " + path + " is larger than 16 MB";
        return false;
    }
    return Parse(text, path, error);
}

bool InputScript::CheckOnScreen(int width, int height, std::string& error) const {
    for (const auto& a : actions_)
        if (!CheckOnScreen(a, width, height, error)) return false;
    return true;
}

bool InputScript::CheckOnScreen(const Action& a, int width, int height, std::string& error) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (a.kind != Kind::Press && a.kind != Kind::Move && a.kind != Kind::Release) return true;
    // On a screen 720 wide, x may run from -720 to 1440, so drags that leave the screen are still
    // accepted.
    if (a.x >= -w && a.x <= 2 * w && a.y >= -h && a.y <= 2 * h) return true;
    error = source_ + ":" + std::to_string(a.line) + ": X Y lies off the " + std::to_string(width) + "x" +
            std::to_string(height) + " screen by more than its size";
    return false;
}

std::vector<const InputScript::Action*> InputScript::At(int64_t frame) const {
    std::vector<const Action*> out;
    for (const auto& a : actions_)
        if (a.frame == frame) out.push_back(&a);
    return out;
}

// Stays true after the quit's own frame: with a quit at 60, frames 60 and 75 say yes and 59 says
// no.
bool InputScript::QuitsAt(int64_t frame) const {
    for (const auto& a : actions_)
        if (a.kind == Kind::Quit && a.frame <= frame) return true;
    return false;
}

bool InputScript::ReadLive(std::istream& in, int64_t frame, int width, int height, std::string& error) {
    source_ = "standard input";
    // More lines are wanted while the last action lies before this frame, or on it without being a
    // dump. At frame 5, a press at 5 reads on, while a dump at 5 or anything at 6 stops.
    auto waiting = [&] {
        if (actions_.empty()) return true;
        const Action& last = actions_.back();
        return last.frame < frame || (last.frame == frame && last.kind != Kind::Dump);
    };
    std::string line;
    while (!liveEnded_ && waiting()) {
        // The end of the input becomes a quit on this frame, and `liveEnded_` keeps later calls
        // from reading the stream again.
        if (!std::getline(in, line)) {
            liveEnded_ = true;
            actions_.push_back({frame, Kind::Quit, 0, 0, "", liveLines_});
            break;
        }
        Action a;
        const LineRead read = ReadLine(line, ++liveLines_, source_, a, error);
        if (read == LineRead::Bad) return false;
        if (read == LineRead::Blank) continue;
        // Compares with the last action too, since that may already be for a later frame than the
        // one about to run.
        if (a.frame < frame || (!actions_.empty() && a.frame < actions_.back().frame)) {
            error = source_ + ":" + std::to_string(liveLines_) + ": frame " + std::to_string(a.frame) +
                    " lies behind the frames read before";
            return false;
        }
        if (!CheckOnScreen(a, width, height, error)) return false;
        actions_.push_back(std::move(a));
    }
    return true;
}

int64_t InputScript::LastFrame() const { return actions_.empty() ? 0 : actions_.back().frame; }

}  // namespace Engine
