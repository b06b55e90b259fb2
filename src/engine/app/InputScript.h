#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Engine {

// A replay of input and captures, read from a text file of lines
//   at FRAME press|move|release X Y  |  at FRAME key back|left|right|up|down|enter
//   at FRAME screenshot FILE
//   at FRAME dump FILE  |  at FRAME quit
// with "#" comments and blank lines allowed. Frames count from 1; X and Y are screen pixels
// with the origin at the top left.
class InputScript {
public:
    enum class Kind { Press, Move, Release, Back, Arrow, Enter, Screenshot, Dump, Quit };
    struct Action {
        int64_t frame = 0;
        Kind kind = Kind::Quit;
        float x = 0, y = 0;
        std::string file;
        int line = 0;
        int arrow = 0;  // an Arrow's FocusDirection
    };

    // False with `error` ("script.txt:3: ...") when a line does not follow the format.
    bool Parse(const std::string& text, const std::string& sourceName, std::string& error);
    bool Load(const std::string& path, std::string& error);
    // False with `error` ("script.txt:3: ...") when a pointer position lies off a screen of
    // this size by more than the screen's own width or height: such a line is a typo.
    bool CheckOnScreen(int width, int height, std::string& error) const;

    // A live script, read as the run goes (from a program that drives the game and reads its
    // dumps). Before frame `frame` it reads lines until one is for a later frame, or is a dump
    // for this frame or a later one: the driver waits for that dump before it writes on. At the
    // end of the input the run ends after this frame. False with `error` for a malformed line, a
    // position off the screen, or a frame that lies behind the frames read before.
    bool ReadLive(std::istream& in, int64_t frame, int width, int height, std::string& error);

    const std::vector<Action>& actions() const { return actions_; }
    // The actions of one frame, in file order.
    std::vector<const Action*> At(int64_t frame) const;
    // Whether the script ends the run (at or after `frame`).
    bool QuitsAt(int64_t frame) const;
    int64_t LastFrame() const;

private:
    bool CheckOnScreen(const Action& a, int width, int height, std::string& error) const;

    std::vector<Action> actions_;
    std::string source_;
    int liveLines_ = 0;
    bool liveEnded_ = false;
};

}  // namespace Engine
