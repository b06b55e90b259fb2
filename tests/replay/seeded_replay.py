#!/usr/bin/env python3
"""A seeded, scripted run of the real game replays exactly.

Writes an input script as a child would play it (save a photo, play again, open My pictures,
open the more-games catalogue, open the parental gate), finding where to tap in the scene dumps,
then plays that script twice with the same seed: once as it is, once pinned to one core that a
busy loop also runs on. Every dump and screenshot of the two runs must be byte-identical (in
the dumps a photo's file name, the time it was taken, stands as PHOTO), and the log must show no
error or warning. While the script is written it also checks that the photo's buttons come back,
and the gallery's thumbnail shows, within FEW_FRAMES frames of the work being handed over.

    seeded_replay.py BUILD_BIN_DIR [--pairs N] [--size WxH] [--seed N] [--cpu N] [--explore] [--keep]

--pairs N plays N such pairs and prints how many were identical (a measurement, not a test).
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

STEP_SCAN = 10       # frames between the dumps that look for the next thing to tap
SCAN_FRAMES = 600    # how far ahead a step looks for it
FEW_FRAMES = 10      # a background result shows within this many frames of being asked for


class Game:
    def __init__(self, binary, size, seed, work):
        self.binary, self.size, self.seed, self.work = binary, size, seed, work

    def run(self, lines, out, pin=None):
        """Plays `lines` in a fresh home; outputs land in `out`. Returns the log."""
        home = os.path.join(out, "home")
        shutil.rmtree(home, ignore_errors=True)
        os.makedirs(home)
        script = os.path.join(out, "input.script")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME="", XDG_DATA_HOME="", SDL_AUDIODRIVER="dummy")
        env.pop("TUVO_ASSET_DIR", None)
        env.pop("TUVO_CONTENT_URL", None)
        cmd = [self.binary, "--headless", "--size", self.size, "--seed", str(self.seed), "--script", script]
        if pin is not None:
            cmd = ["taskset", "-c", str(pin)] + cmd
        done = subprocess.run(cmd, cwd=out, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, timeout=900)
        if done.returncode != 0:
            sys.exit(f"the game ended with {done.returncode}:\n{done.stdout[-4000:]}")
        return done.stdout


def centre(entry):
    r = entry["screenRect"]
    return round(r["x"] + r["width"] / 2), round(r["y"] + r["height"] / 2)


def on_screen(entry, dump):
    x, y = centre(entry)
    return 0 <= x < dump["screen"]["width"] and 0 <= y < dump["screen"]["height"]


def find(dump, suffix, scene=None):
    for o in dump["objects"]:
        if o["active"] and o["path"].endswith(suffix) and (scene is None or o["scene"] == scene):
            return o
    return None


class ScriptWriter:
    """Builds the script a step at a time: each step plays what is written so far with dumps
    ahead, and taps the first time its target shows."""

    def __init__(self, game, explore):
        self.game, self.explore = game, explore
        self.lines, self.frame = [], 1
        self.slow = []  # background results that came later than a few frames
        self.scratch = tempfile.mkdtemp(dir=game.work)

    def look(self, ready, what, step=STEP_SCAN):
        # Most things show soon: a short look first, a long one only when that fails.
        for ahead in (SCAN_FRAMES // 5, SCAN_FRAMES):
            found = self.look_ahead(ready, what, step, ahead)
            if found:
                return found
        if self.explore:
            for o in self.last_dump["objects"]:
                if o["active"]:
                    print(o["scene"], o["path"], o["screenRect"])
        sys.exit(f"not reached within {SCAN_FRAMES} frames of frame {self.frame}: {what}")

    def look_ahead(self, ready, what, step, ahead):
        first = self.frame
        frames = range(first, first + ahead, step)
        dumps = [f"at {f} dump scan-{f}.json" for f in frames]
        for name in os.listdir(self.scratch):
            if name.startswith("scan-"):
                os.remove(os.path.join(self.scratch, name))
        self.game.run(self.lines + dumps + [f"at {first + ahead} quit"], self.scratch)
        before = None
        for f in frames:
            with open(os.path.join(self.scratch, f"scan-{f}.json")) as fp:
                dump = json.load(fp)
            found = ready(dump)
            # Still for one scan: not in the middle of a slide.
            if found and (not isinstance(found, dict) or (before and before["screenRect"] == found["screenRect"]
                                                          and on_screen(found, dump))):
                return f, found, dump
            before = found if isinstance(found, dict) else None
        self.last_dump = dump
        return None

    def tap(self, suffix, scene=None, settle=30):
        f, entry, _ = self.look(lambda d: find(d, suffix, scene), suffix)
        x, y = centre(entry)
        self.lines += [f"# {suffix}", f"at {f + 1} press {x} {y}", f"at {f + 3} release {x} {y}"]
        self.frame = f + 3 + settle
        return f + 3

    def wait_for(self, ready, what, step=STEP_SCAN):
        f, _, _ = self.look(lambda d: bool(ready(d)), what, step)
        self.frame = f
        return f

    def key_back(self, settle=60):
        self.lines += ["# back", f"at {self.frame} key back"]
        self.frame += settle

    def record(self, name):
        self.lines += [f"at {self.frame} dump {name}.json", f"at {self.frame} screenshot {name}.png"]


def write_script(game, explore):
    w = ScriptWriter(game, explore)
    w.tap("HomeScreen/playButton", "Home")
    w.tap("CharacterSelectScreen/character2", "CharacterSelect")
    w.tap("PlayScreen/cameraButton", "Play")
    handed = w.tap("snapshotButtonHolder/snapshotButton", "Snapshot", settle=0)
    w.frame = handed + 1
    back = w.wait_for(lambda d: find(d, "playAgainButtonHolder/playAgainButton", "Snapshot"), "play again shown again", 1)
    w.record("saved")
    if back - handed > FEW_FRAMES:
        w.slow.append(f"the photo's buttons came back {back - handed} frames after the picture was taken")
    # Saved: the picture button has shrunk away (one picture a visit).
    w.wait_for(lambda d: (find(d, "snapshotButtonHolder/snapshotButton", "Snapshot") or {}).get("screenRect", {}).get("width") == 0,
               "the photo saved")
    w.tap("playAgainButtonHolder/playAgainButton", "Snapshot")
    w.tap("HomeScreen/picturesButton", "Home", settle=0)
    asked = w.wait_for(lambda d: find(d, "Grid/Content/Cell", "Gallery"), "the gallery's grid", 1)
    shown = w.wait_for(lambda d: (find(d, "Grid/Content/Cell", "Gallery") or {}).get("image", {}).get("sprite"),
                       "a thumbnail", 1)
    w.record("gallery")
    if shown - asked > FEW_FRAMES:
        w.slow.append(f"the thumbnail showed {shown - asked} frames after its cell")
    w.tap("GalleryScreen/Home", "Gallery")
    w.tap("HomeOverlay/MoreGamesButton", "Home", settle=40)
    # Pictures made from downloads have no name; one not there yet has no sprite at all.
    w.wait_for(lambda d: (find(d, "WideBanner/Banner") or {}).get("image", {}).get("sprite") is not None,
               "a catalogue picture")
    w.record("catalogue")
    w.tap("MoreGames/Window/Close")
    w.tap("HomeOverlay/ForParentsButton", "Home", settle=60)
    w.record("gate")
    w.lines.append(f"at {w.frame + 1} quit")
    return w


# A photo is named by the time it was taken (a feature, not a random draw): the dumps show it.
PHOTO_NAME = re.compile(rb"Tuvo Dress Up/[0-9]+[.]png")


def play(game, lines, keep, pin=None):
    """One run in the same folder as every other (the dumps show paths), kept in `keep`."""
    run = os.path.join(game.work, "run")
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(run)
    log = game.run(lines, run, pin)
    shutil.rmtree(keep, ignore_errors=True)
    shutil.move(run, keep)
    return keep, log


def compare(a, b):
    (left, log_a), (right, log_b) = a, b
    differences = []
    names = sorted(n for n in os.listdir(left) if n.endswith((".json", ".png")))
    if not names:
        differences.append("no dumps or screenshots were written")
    for name in names:
        with open(os.path.join(left, name), "rb") as f:
            x = f.read()
        other = os.path.join(right, name)
        y = open(other, "rb").read() if os.path.exists(other) else b""
        if name.endswith(".json"):
            x, y = PHOTO_NAME.sub(b"PHOTO", x), PHOTO_NAME.sub(b"PHOTO", y)
        if x != y:
            differences.append(f"{name} differs" + (": " + first_difference(x, y) if name.endswith(".json") else ""))
    for log in (log_a, log_b):
        bad = [l for l in log.splitlines() if l.startswith(("[error]", "[warning]"))]
        if bad:
            differences.append("the log says: " + "; ".join(bad[:5]))
    return differences


def first_difference(x, y):
    a, b = json.loads(x), json.loads(y)
    if a.get("frame") != b.get("frame"):
        return "frame"
    for i, (p, q) in enumerate(zip(a["objects"], b["objects"])):
        if p != q:
            return f"{p['path']}: {json.dumps(p)[:300]} / {json.dumps(q)[:300]}"
    return f"{len(a['objects'])} / {len(b['objects'])} objects"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("bindir")
    ap.add_argument("--pairs", type=int, default=1)
    ap.add_argument("--size", default="360x640")
    ap.add_argument("--seed", type=int, default=29)
    ap.add_argument("--explore", action="store_true", help="print the script, and what shows where a step fails")
    ap.add_argument("--keep", action="store_true", help="keep the outputs")
    ap.add_argument("--cpu", type=int, default=None, help="the core the busy run is pinned to (default: the last this may use)")
    a = ap.parse_args()
    if a.cpu is None:
        a.cpu = max(os.sched_getaffinity(0))
    work = tempfile.mkdtemp(prefix="seeded-replay-")
    game = Game(os.path.join(a.bindir, "tuvo"), a.size, a.seed, work)
    w = write_script(game, a.explore)
    if a.explore:
        print("\n".join(w.lines))
    print(f"outputs in {work}")
    for slow in w.slow:
        print(slow)
    hog = subprocess.Popen(["taskset", "-c", str(a.cpu), "sh", "-c", "while :; do :; done"])
    try:
        identical = 0
        for pair in range(a.pairs):
            first = play(game, w.lines, os.path.join(work, "first"))
            pinned = play(game, w.lines, os.path.join(work, "pinned"), pin=a.cpu)
            differences = compare(first, pinned)
            identical += not differences
            for d in differences:
                print(f"pair {pair + 1}: {d}")
        print(f"{identical} of {a.pairs} pairs identical")
    finally:
        hog.kill()
        hog.wait()
    if identical != a.pairs or w.slow:
        script = os.path.join(work, "replay.script")
        with open(script, "w") as f:
            f.write("\n".join(w.lines) + "\n")
        sys.exit(f"the same seed and script gave different runs; replay: {game.binary} --headless --size "
                 f"{a.size} --seed {a.seed} --script {script} (outputs kept in {work})")
    if not a.keep:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
