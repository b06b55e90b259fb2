"""The installed game driven as a person plays it: taps where the scene dump shows a thing.

The game reads its script from standard input (--script -) as the run goes and writes each
dump to standard output; a dump holds the reading until it is written, so every step here
sees the screen as it stands at that frame.
"""
import json
import os
import subprocess


class TourFailure(Exception):
    pass


class Game:
    def __init__(self, program, size, home, log_path, seed=1):
        self.width, self.height = (int(v) for v in size.split("x"))
        self.frame = 0
        self.log_path = log_path
        self.log_read = 0
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME="", XDG_DATA_HOME="", XDG_CACHE_HOME="",
                   SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        env.pop("TUVO_ASSET_DIR", None)
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(
            [program, "--headless", "--size", size, "--seed", str(seed), "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, env=env, cwd=home)
        self.last = None

    # --- talking to the game -------------------------------------------------------------
    def _send(self, line):
        try:
            self.process.stdin.write(line + "\n")
        except BrokenPipeError:
            raise TourFailure("the game ended at frame %d" % self.frame)

    def dump(self, after=1):
        """Runs `after` frames and returns the scene dump of the last one."""
        self.frame += after
        self._send("at %d dump /dev/stdout" % self.frame)
        self.process.stdin.flush()
        text = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise TourFailure("the game ended before frame %d" % self.frame)
            text.append(line)
            if line == "}\n":
                break
        self.last = Scene(json.loads("".join(text)))
        return self.last

    def press(self, x, y):
        self.frame += 1
        self._send("at %d press %.1f %.1f" % (self.frame, x, y))

    def move(self, x, y):
        self.frame += 1
        self._send("at %d move %.1f %.1f" % (self.frame, x, y))

    def release(self, x, y):
        self.frame += 1
        self._send("at %d release %.1f %.1f" % (self.frame, x, y))

    def tap(self, thing):
        if thing is None:
            raise TourFailure("nothing to tap at frame %d (scenes shown: %s)" % (self.frame, ", ".join(self.last.scenes())))
        x, y = thing.centre if isinstance(thing, Thing) else thing
        self.press(x, y)
        self.frame += 1
        self.release(x, y)

    def drag(self, start, path, steps=8):
        """Presses at `start`, moves through the points of `path` in `steps` moves each, releases."""
        x, y = start
        self.press(x, y)
        for tx, ty in path:
            for i in range(1, steps + 1):
                self.move(x + (tx - x) * i / steps, y + (ty - y) * i / steps)
            x, y = tx, ty
        self.release(x, y)

    def back(self):
        self.frame += 1
        self._send("at %d key back" % self.frame)

    def wait_for(self, screen, found, frames=600, every=10):
        """Dumps every `every` frames until found(scene) gives something that stands still (the
        same thing at the same place in two dumps in a row, as a person waits for a screen to
        settle before tapping); fails naming `screen`."""
        before = None
        for _ in range(0, frames, every):
            scene = self.dump(every)
            result = found(scene)
            if result and before is not None and _same(result, before):
                return result
            before = result
        raise TourFailure("%s was not reached within %d frames (frame %d; scenes shown: %s)"
                          % (screen, frames, self.frame, ", ".join(self.last.scenes())))

    def new_log_lines(self):
        with open(self.log_path, errors="replace") as f:
            f.seek(self.log_read)
            text = f.read()
        # Only whole lines: the rest is read next time.
        cut = text.rfind("\n") + 1
        self.log_read += len(text[:cut].encode("utf-8", errors="replace"))
        return text[:cut].splitlines()

    def quit(self):
        self.frame += 1
        try:
            self._send("at %d quit" % self.frame)
            self.process.stdin.close()
        except (BrokenPipeError, TourFailure):
            pass
        try:
            return self.process.wait(timeout=60)
        finally:
            self.log.close()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def _same(a, b):
    if isinstance(a, Thing) and isinstance(b, Thing):
        return a.path == b.path and all(abs(p - q) < 0.5 for p, q in zip(a.rect, b.rect))
    return not isinstance(a, Thing) and not isinstance(b, Thing)


class Thing:
    """One object of a dump."""

    def __init__(self, entry):
        self.entry = entry
        self.path = entry["path"]
        self.name = self.path.rsplit("/", 1)[-1]
        self.scene = entry["scene"]
        r = entry["screenRect"]
        self.rect = (r["x"], r["y"], r["width"], r["height"])
        self.centre = (r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
        self.text = (entry.get("text") or {}).get("text")
        self.sprite = (entry.get("image") or {}).get("sprite")

    def __repr__(self):
        return "%s[%s] %s %r %r" % (self.path, self.scene, [round(v) for v in self.rect], self.sprite, self.text)


class Scene:
    def __init__(self, doc):
        self.doc = doc
        self.frame = doc["frame"]
        self.width = doc["screen"]["width"]
        self.height = doc["screen"]["height"]
        self.things = [Thing(e) for e in doc["objects"] if e["active"]]

    def scenes(self):
        return sorted({t.scene for t in self.things})

    def shows(self, scene):
        return any(t.scene == scene for t in self.things)

    def on_screen(self, t):
        x, y, w, h = t.rect
        return w > 0 and h > 0 and x + w > 0 and y + h > 0 and x < self.width and y < self.height

    def find(self, suffix, scene=None, off_screen=False):
        """The first object on screen (or, with off_screen, anywhere) whose path ends with
        `suffix`, or None."""
        for t in self.things:
            if (t.path == suffix or t.path.endswith("/" + suffix)) and (scene is None or t.scene == scene) \
                    and (off_screen or self.on_screen(t)):
                return t
        return None

    def all(self, suffix):
        return [t for t in self.things if (t.path == suffix or t.path.endswith("/" + suffix)) and self.on_screen(t)]

    def with_text(self, text):
        for t in self.things:
            if t.text == text and self.on_screen(t):
                return t
        return None
