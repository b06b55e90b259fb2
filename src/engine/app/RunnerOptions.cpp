/*
 * Turns the command line into run options and holds the help text that documents them. Parse walks
 * the words from left to right, splits a --name=value word in two, and lets its needValue lambda
 * take a separate value from the next word. The small number parsers check the whole text and
 * write their outputs only on success. The first bad word ends the walk with a message in error,
 * while options stored before it stay stored. A new option needs its member in RunnerOptions, its
 * branch in Parse and its entry in HelpText.
 */
#include "engine/app/RunnerOptions.h"

#include <charconv>

namespace Engine {
namespace {
// Inclusive limit for one side of --size. The largest accepted area, 16384 * 16384 = 268435456
// pixels, still fits an int.
constexpr int kMaxSide = 16384;

// Succeeds only when the number uses up the whole string, so "12px", " 12" and "" fail. from_chars
// takes a leading minus but no plus, and ignores the locale. The callers check the range, since
// zero and negatives pass here.
bool ParseInt(const std::string& s, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

// Splits at the first x or X: "1080x1920" gives "1080" and "1920". A second separator stays in the
// right half and fails there, as does an empty half. w and h change together or not at all, so a
// bad size cannot leave half a shape.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    int a = 0, b = 0;
    if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
    if (a <= 0 || b <= 0 || a > kMaxSide || b > kMaxSide) return false;
    w = a, h = b;
    return true;
}
// The unsigned overload of from_chars refuses a minus sign and reports overflow, so the accepted
// range is exactly that of uint64_t.
bool ParseSeed(const std::string& s, uint64_t& out) {
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}
}  // namespace

bool RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only words that start with "--" are split, and at the first '=', so the value may
        // contain more of them: "--dump=a=b.json" gives the name "--dump" and the value
        // "a=b.json".
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Called only by branches that take a value. Without an inline one it moves the loop's own
        // index onto the next word, so the loop does not read that word as an option. The next
        // word is taken whatever it looks like, even with leading dashes. An inline value may be
        // empty, which the branches must catch themselves.
        auto needValue = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            help = true;
        } else if (name == "--version") {
            version = true;
        } else if (name == "--fullscreen") {
            fullscreen = true;
        } else if (name == "--headless") {
            headless = true;
        } else if (name == "--size") {
            if (!needValue()) return false;
            if (!ParseSize(value, width, height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, for example 1080x1920, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--frames") {
            if (!needValue()) return false;
            // Zero and negatives are refused because -1 is the member's mark for no limit; an
            // endless run is asked for by leaving the option out.
            if (!ParseInt(value, frames) || frames <= 0) {
                error = "--frames wants a positive number, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--screenshot" || name == "--script" || name == "--dump") {
            if (!needValue()) return false;
            // Catches "--dump=" and an empty quoted word, which needValue lets through. An empty
            // string is also what these members hold when no file was named.
            if (value.empty()) {
                error = name + " needs a file name";
                return false;
            }
            (name == "--screenshot" ? screenshot : name == "--script" ? script : dump) = value;
        } else if (name == "--seed") {
            if (!needValue()) return false;
            if (!ParseSeed(value, seed)) {
                error = "--seed wants a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
                return false;
            }
            // Needed because 0 is both a legal seed and the default of the member: only this flag
            // tells "--seed 0" from no seed at all.
            seeded = true;
        } else if (name == "--renderer") {
            if (!needValue()) return false;
            if (!RendererChoice::Parse(value, renderer)) {
                error = "--renderer wants auto, accelerated or software, not \"" + value + "\"";
                return false;
            }
        } else if (name == "--platform") {
            if (!needValue()) return false;
            if (value == "ios")
                platform = RuntimePlatform::IPhonePlayer;
            else if (value == "android")
                platform = RuntimePlatform::Android;
            else {
                error = "--platform wants ios or android, not \"" + value + "\"";
                return false;
            }
        } else {
            // Quotes the whole word, with any "=value" part that was cut from name. The index
            // still points at it, as needValue has not run in this branch.
            error = "unknown option \"" + args[i] + "\"";
            return false;
        }
    }
    return true;
}

// The defaults quoted here, such as 720x1280 and android, are plain text that repeats the initial
// values in RunnerOptions; change both together.
std::string RunnerOptions::HelpText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "\n"
           "  --size WxH          drawable size in pixels (default 720x1280); emulates a phone or\n"
           "                      tablet shape, portrait or landscape (1080x1920, 2048x1536, ...)\n"
           "  --fullscreen        fill the screen\n"
           "  --headless          no window: draw with the software renderer into memory\n"
           "                      (no display needed; fixed 1/60 s frame step, which background\n"
           "                      work keeps to: its results come at fixed frames)\n"
           "  --renderer auto|accelerated|software\n"
           "                      how a window draws (default auto: accelerated on a GPU,\n"
           "                      software where GL would run on the CPU, as under Xvfb)\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --script FILE       replay input from FILE (format below); FILE - reads the lines\n"
           "                      from standard input as the run goes (a dump stops the reading\n"
           "                      until it is written; the end of the input ends the run)\n"
           "  --dump FILE         write the scene graph as JSON at exit\n"
           "  --seed N            seed every random draw of the game with N, so that a scripted\n"
           "                      headless run replays exactly (default: a fresh seed each run)\n"
           "  --platform ios|android\n"
           "                      take the iOS or the Android paths (default android)\n"
           "  --version           print the product name and version\n"
           "  --help              this text\n"
           "\n"
           "Script lines (# starts a comment):\n"
           "  at FRAME press X Y      primary pointer goes down\n"
           "  at FRAME move X Y       primary pointer moves\n"
           "  at FRAME release X Y    primary pointer goes up\n"
           "  at FRAME key back       the back key (Escape)\n"
           "  at FRAME key left|right|up|down|enter\n"
           "                          an arrow key or Enter, for the focus ring\n"
           "  at FRAME screenshot FILE\n"
           "  at FRAME dump FILE\n"
           "  at FRAME quit\n"
           "\n"
           "Environment: TUVO_ASSET_DIR names the folder of the packaged assets (default: assets/\n"
           "beside the program, else ../share/<id>/ of an installed one).\n"
           "Frames count from 1. Input given for frame N is handled in frame N; screenshots and\n"
           "dumps for frame N show frame N as drawn; quit ends the run after frame N.\n"
           "X and Y are screen pixels with the origin at the top left, as in a screenshot.\n";
}

}  // namespace Engine
