#!/usr/bin/env python3
"""The two halves of tools/tap-trace that are easier in Python than in bash.

    tap_trace.py home HOME
        Stores the tap option, on, in the preferences of a fresh HOME.
    tap_trace.py script PROGRAM SIZE SEED HOME OUT.script CATEGORY THUMBNAIL CHECK.json
        Plays the game (PROGRAM --headless --script -) as a child would, finding where to tap in
        the scene dumps: Home, a girl, the category window, category CATEGORY, then one tap on
        thumbnail THUMBNAIL (0 = the first in the strip) with the tap option on. Checks that the
        tap put the item on and writes every line it sent as a script that replays the same run,
        ending with a dump into CHECK.json two frames after the tap.
    tap_trace.py worn CHECK.json SPRITE
        Fails unless that dump, written again by the traced replay, shows the item of the
        thumbnail SPRITE worn.
    tap_trace.py files SOURCE_ROOT CALLGRIND.OUT...
        The files under SOURCE_ROOT/src that callgrind profiles ran code of, one "folder file"
        pair a line (the folder relative to src/).
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "tour"))
from game import Game, Scene, TourFailure  # noqa: E402

# Where the stored preferences live under HOME (XDG_CONFIG_HOME is cleared for the game), and
# the parents' switch that makes a tap on a thumbnail put its item on.
PREFS = os.path.join(".config", "Tuvo", "Tuvo Dress Up", "prefs.json")
TAP_OPTION = "tuvocore_tap_puts_item_on"
THUMBNAIL = "content/Thumbnail"


class RecordingGame(Game):
    """A game that keeps every line it sends, so that the run can be replayed from a file."""

    def __init__(self, *args, **kwargs):
        self.sent = []
        super().__init__(*args, **kwargs)

    def _send(self, line):
        self.sent.append(line)
        super()._send(line)

    def then(self, after, action):
        """`action` (a line of the script without its frame) `after` frames on."""
        self.frame += after
        self._send("at %d %s" % (self.frame, action))


def tap_option_on(home):
    path = os.path.join(home, PREFS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    prefs = {"int": {}, "float": {}, "string": {}}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            prefs = json.load(f)
    prefs.setdefault("int", {})[TAP_OPTION] = 1
    with open(path, "w", encoding="utf-8") as f:
        json.dump(prefs, f)


def thumbnails(scene):
    return [t for t in scene.all(THUMBNAIL) if t.sprite and t.entry["image"]["enabled"]]


def worn(scene, sprite):
    """The tapped wearable is on her: its thumbnail has left the strip (its image is off)."""
    same = [t for t in scene.things if t.path.endswith("/" + THUMBNAIL) and t.sprite == sprite]
    return bool(same) and not any(t.entry["image"]["enabled"] for t in same)


def write_script(program, size, seed, home, out, category, index, check):
    g = RecordingGame(program, size, home, os.path.join(home, "log.txt"), seed=int(seed))
    try:
        g.wait_for("Home", lambda s: not s.shows("CompanySplash") and s.find("playButton", "Home"), 900)
        g.tap(g.last.find("playButton", "Home"))
        girl = g.wait_for("the selection", lambda s: not s.shows("Home") and s.find("character2", "CharacterSelect"))
        g.tap(girl)
        button = g.wait_for("play", lambda s: not s.shows("CharacterSelect") and s.find("categoryButton", "Play"))
        g.tap(button)
        icon = "category_icon_%s" % category
        icons = g.wait_for("the category window", lambda s: [
            i for i in s.all("Categories/Window/Grid/Item/Icon") if i.sprite == icon] or None)
        g.tap(icons[0])
        g.wait_for("the strip of category %s" % category,
                           lambda s: not s.find("Categories/Window") and len(thumbnails(s)) > index and s, 300)
        # The strip stands still once two dumps in a row show the same thumbnail at one place.
        thumb = g.wait_for("a still strip", lambda s: len(thumbnails(s)) > index and thumbnails(s)[index])
        g.tap(thumb)
        g.then(2, "dump " + check)
        g.then(1, "quit")
        g.process.stdin.close()
        g.process.wait(timeout=120)
        g.log.close()
    except TourFailure as failure:
        g.kill()
        sys.exit("tap-trace: %s (the game's log: %s)" % (failure, os.path.join(home, "log.txt")))
    with open(check, encoding="utf-8") as f:
        scene = Scene(json.load(f))
    if not worn(scene, thumb.sprite):
        sys.exit("tap-trace: the tap on %s did not put the item on (is the tap option %s read from %s?)"
                 % (thumb.sprite, TAP_OPTION, PREFS))
    # The replay writes its dumps nowhere but the last; the dumps stay, so it runs the same code.
    lines = [re.sub(r" dump /dev/stdout$", " dump /dev/null", line) for line in g.sent]
    with open(out, "w", encoding="utf-8") as f:
        f.write("# tools/tap-trace: %s %s seed %s, category %s, thumbnail %d (%s)\n"
                % (program, size, seed, category, index, thumb.sprite))
        f.write("\n".join(lines) + "\n")
    print(thumb.sprite)


def check_worn(check, sprite):
    with open(check, encoding="utf-8") as f:
        scene = Scene(json.load(f))
    if not worn(scene, sprite):
        sys.exit("tap-trace: the traced replay did not put %s on (see %s)" % (sprite, check))


def ran_files(profiles, root):
    """Files with code run in the profiles: each file that a function, or a piece of one inlined
    from it, is placed in (fl=, fi=, fe=) with a cost line of its own under it (the line after a
    calls= line is the cost of the callee, not of the caller's file)."""
    ran = set()
    for profile in profiles:
        ran |= files_in(profile)
    src = os.path.join(os.path.realpath(root), "src") + os.sep
    result = set()
    for name in ran:
        rel = source_path(os.path.realpath(name), src)
        if rel:
            result.add((os.path.dirname(rel) or ".", rel))
    for folder, rel in sorted(result):
        print(folder, rel)


def files_in(profile):
    names = {}
    function_file = current = None
    ran = set()
    callee_cost = False
    # A file name is given once as "(id) name" (in any of these) and then by "(id)" alone.
    declaration = re.compile(r"^(fl|fi|fe|cfi|cfl)=(?:\((\d+)\))?\s*(.*)$")
    with open(profile, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = declaration.match(line)
            if m:
                kind, key, name = m.groups()
                if key and name:
                    names[key] = name
                name = names.get(key, name) if key else name
                if kind == "fl":
                    function_file = current = name
                elif kind in ("fi", "fe"):
                    current = name
            elif line.startswith("fn="):
                current = function_file  # an inlined piece ends with its function
            elif line.startswith("calls="):
                callee_cost = True
            elif line[:1] in "0123456789+-*":
                if current and not callee_cost:
                    ran.add(current)
                callee_cost = False
    return ran


def source_path(path, src):
    """The path under src/ of a file of the tree; the build reaches each folder's headers
    through a copy in BUILD/include/LIBRARY/, which stands for src/ itself."""
    if path.startswith(src):
        return path[len(src):]
    parts = path.split(os.sep)
    if "include" in parts:
        at = len(parts) - 1 - parts[::-1].index("include")
        rel = os.sep.join(parts[at + 2:])
        if rel and os.path.isfile(os.path.join(src, rel)):
            return rel
    return None


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "script" and len(args) == 8:
        write_script(*args[:6], int(args[6]), args[7])
    elif command == "home" and len(args) == 1:
        tap_option_on(*args)
    elif command == "worn" and len(args) == 2:
        check_worn(*args)
    elif command == "files" and len(args) >= 2:
        ran_files(args[1:], args[0])
    else:
        sys.exit(__doc__)
