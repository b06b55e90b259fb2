#!/usr/bin/env python3
"""A tour of the shipped program: installs the build, starts the installed bin/tuvo as a user
starts it and plays it through every screen and popup a child or a parent can reach, finding
where to tap in the scene dumps. It fails naming the screen that was not reached, or the log
line that the tour did not expect (every error and warning line must be in EXPECTED_LOG).

    tests/tour/tour.py BUILD_DIR                  one screen shape (1080x1920)
    TUVO_TOUR_SHAPES=all tests/tour/tour.py BUILD_DIR
                                                  1080x1920, 1920x1080 and 2048x1536
    TUVO_TOUR_SHAPES=800x600,360x640 ...          the shapes given
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import Game, TourFailure  # noqa: E402

SHAPES = {"default": ["1080x1920"], "all": ["1080x1920", "1920x1080", "2048x1536"]}
# Frames to wait for what a worker thread does in real time (saving the photo, the gallery's
# thumbnails, the catalogue's pictures): far more than it takes on an idle machine, so a busy
# one slows the tour down but does not fail it.
BACKGROUND_FRAMES = 3000

# The error and warning lines a tour may meet: (pattern, why it is no fault). Anything else of
# level error or warning, and any sanitizer report, fails the tour.
EXPECTED_LOG = [
]

# The ten languages of the chooser, as (country flag, language name picture, file key), in the
# order the tour chooses them; the last one stays for the rest of the tour.
LANGUAGES = [
    ("flag_us", None, "en"),
    ("flag_ch", "lang_de_text", "de"),
    ("flag_ch", "lang_fr_text", "fr"),
    ("flag_ch", "lang_it_text", "it"),
    ("flag_ru", None, "ru"),
    ("flag_jp", None, "ja"),
    ("flag_cn", None, "zh_hans"),
    ("flag_tw", None, "zh_hant"),
    ("flag_th", None, "th"),
    ("flag_il", "lang_he_text", "he"),
]

SANITIZER_REPORT = re.compile(r"runtime error:|AddressSanitizer|LeakSanitizer|ThreadSanitizer|==\d+==ERROR")


class Tour:
    def __init__(self, prefix, size, work):
        self.work = work
        self.home = os.path.join(work, "home")
        os.makedirs(self.home)
        self.assets = os.path.join(prefix, "share", "com.tuvo.dressup")
        self.game = Game(os.path.join(prefix, "bin", "tuvo"), size, self.home, os.path.join(work, "log.txt"))
        self.screen = "the start"
        self.visited = []

    # --- what every step shares ---------------------------------------------------------------
    def reached(self, screen):
        """Marks `screen` as seen and checks what the log said on the way to it."""
        self.check_log()
        self.screen = screen
        self.visited.append(screen)

    def check_log(self):
        for line in self.game.new_log_lines():
            if unexpected(line):
                raise TourFailure("unexpected log line after %s: %s" % (self.screen, line))

    def wait(self, screen, found, frames=600):
        try:
            result = self.game.wait_for(screen, found, frames)
        except TourFailure as missing:
            said = [line for line in self.game.new_log_lines() if unexpected(line)]
            raise TourFailure("%s%s" % (missing, "; the log said: " + " | ".join(said) if said else ""))
        self.reached(screen)
        return result

    def window(self, name):
        """The window `name` of the window manager, once it stands open."""
        return lambda s: s.find("WindowManager/%s/Window" % name)

    def close_window(self, name):
        s = self.game.last
        close = s.find("WindowManager/%s/Window/Close" % name)
        if close:
            self.game.tap(close)
        else:
            self.game.back()
        self.game.wait_for("%s closed" % name, lambda s: not s.find("WindowManager/%s/Window" % name) and s)

    def tap_in_scroll(self, scroll, item):
        """Scrolls `item` of a scroll view into sight as a person would, with a drag, and taps it."""
        for _ in range(6):
            s = self.game.dump(20)
            view, thing = s.find(scroll), s.find(scroll + "/Content/" + item, off_screen=True)
            if not view or not thing:
                raise TourFailure("%s has no %s" % (scroll, item))
            vx, vy, vw, vh = view.rect
            x, y = thing.centre
            if vy + 10 < y < vy + vh - 10:
                self.game.tap(thing)
                return
            shift = max(-vh / 2, min(vh / 2, (vy + vh / 2) - y))
            start = (vx + vw / 2, vy + vh / 2)
            self.game.drag(start, [(start[0], start[1] + shift)])
        raise TourFailure("%s could not be scrolled into sight" % item)

    def text(self, key, group="Localization"):
        """The text of `key` in the language last chosen."""
        import json
        path = os.path.join(self.assets, group, "localizedText_%s.json" % self.language)
        for item in json.load(open(path, encoding="utf-8"))["items"]:
            if item["key"] == key:
                return item["value"]
        raise TourFailure("%s has no text %s" % (path, key))


def unexpected(line):
    return SANITIZER_REPORT.search(line) or (line.startswith(("[error]", "[warning]"))
                                             and not any(re.search(p, line) for p, _ in EXPECTED_LOG))


def same_letters(shown, text):
    """Whether a laid-out text (lines broken, right to left turned, brackets mirrored) shows `text`."""
    keep = lambda t: sorted(c for c in t if not c.isspace() and c not in "()[]{}<>")
    return keep(shown) == keep(text)


# --- the steps, in the order a child and then a parent go ------------------------------------
def splash(t):
    t.wait("the splash", lambda s: s.shows("CompanySplash") and s, frames=60)


def home(t):
    return t.wait("Home", lambda s: not s.shows("CompanySplash") and s.find("playButton", "Home"))


def languages(t):
    for flag, name, key in LANGUAGES:
        t.game.tap(t.game.last.find("HomeOverlay/LanguagesButton"))
        s = t.wait("the language chooser", lambda s: s.find("LanguagesScreen/title", "Languages") and s)
        country = [f for f in s.all("FlagsContainer/FlagCube/flag") if f.sprite == flag]
        if not country:
            raise TourFailure("the language chooser shows no %s" % flag)
        t.game.tap(country[0])
        if name:
            s = t.wait("the languages of %s" % flag, lambda s: [
                n for n in s.all("FlagsContainer/FlagCube/text") if n.sprite == name] or None)
            t.game.tap(s[0])
        t.language = key
        label = t.wait("Home in %s" % key, lambda s: not s.shows("Languages") and s.find("HomeScreen/playLabel"))
        if not same_letters(label.text, t.text("home_play")):
            raise TourFailure("Home does not speak %s: its play button says %r" % (key, label.text))
        if t.game.last.find("HomeOverlay/LanguagesButton/flag").sprite != flag:
            raise TourFailure("the flag on Home is not %s after choosing %s" % (flag, key))


def selection(t):
    t.game.tap(t.game.last.find("playButton", "Home"))
    return t.wait("the selection", lambda s: not s.shows("Home") and s.find("character2", "CharacterSelect"))


def pull_out(t, thumbnail, to):
    """Pulls a thumbnail upwards out of the strip and on through the points `to`, then lets go."""
    x, y = thumbnail.centre
    t.game.drag((x, y), [(x, y - 0.1 * t.game.height)] + to)


def play(t, girl):
    t.game.tap(girl)
    s = t.wait("play", lambda s: not s.shows("CharacterSelect") and s.find("cameraButton", "Play") and s)
    # A tool rubbed: the mascara, first of the strip after the sponge, over her lashes.
    tool = s.all("content/Thumbnail")[1]
    x, y = tool.centre
    t.game.press(x, y)
    for i in range(1, 11):
        t.game.move(x, y - i * 0.02 * t.game.height)
    lashes = t.game.dump(40).find("character/mascara")
    lx, ly, lw, lh = lashes.rect
    strokes = [(lx + lw * 0.25, ly + lh * 0.4), (lx + lw * 0.75, ly + lh * 0.4)] * 4
    cx, cy = x, y - 0.2 * t.game.height
    for px, py in strokes:
        for i in range(1, 7):
            t.game.move(cx + (px - cx) * i / 6, cy + (py - cy) * i / 6)
        cx, cy = px, py
    t.game.release(cx, cy)
    t.wait("play with mascara on", lambda s: (s.find("character/mascara").entry["image"]["color"][3] > 0
                                               and s.find("categoryButton", "Play")))
    # A category window, and from it the tops: one worn.
    t.game.tap(t.game.last.find("categoryButton", "Play"))
    icons = t.wait("the category window", lambda s: [
        i for i in s.all("Categories/Window/Grid/Item/Icon") if i.sprite == "category_icon_7"] or None)
    t.game.tap(icons[0])
    top = t.wait("the strip of tops", lambda s: not s.find("Categories/Window") and [
        i for i in s.all("content/Thumbnail") if i.sprite == "thumb_top_1"] or None)[0]
    pull_out(t, top, [t.game.last.find("character/dropArea").centre])
    t.wait("play with a top on", lambda s: s.find("character/top").sprite and s.find("cameraButton", "Play"))


def photo(t):
    t.game.tap(t.game.last.find("cameraButton", "Play"))
    button = t.wait("the snapshot screen", lambda s: not s.shows("Play") and s.find("snapshotButton", "Snapshot"))
    album = os.path.join(t.home, "Pictures", "Tuvo Dress Up", "*.png")
    t.game.tap(button)
    # One picture a visit: once saved, the button goes.
    t.wait("a saved photo", lambda s: not s.find("snapshotButton") and glob.glob(album)
           and s.find("playAgainButton", "Snapshot"), frames=BACKGROUND_FRAMES)
    t.game.tap(t.game.last.find("playAgainButton", "Snapshot"))
    t.wait("Home after playing again", lambda s: not s.shows("Snapshot") and s.find("picturesButton", "Home"))


def pictures(t):
    t.game.tap(t.game.last.find("picturesButton", "Home"))
    cell = t.wait("My pictures", lambda s: not s.shows("Home") and s.find("Grid/Content/Cell", "Gallery"),
                  frames=BACKGROUND_FRAMES)
    t.game.tap(cell)
    t.wait("a picture seen big", big_view, frames=BACKGROUND_FRAMES)
    t.game.back()
    t.wait("My pictures again", lambda s: not big_view(s) and s.find("Grid/Content/Cell", "Gallery"))
    t.game.back()
    home(t)


def big_view(s):
    """The picture seen big, once it shows the photo."""
    picture = s.find("Big/Picture", "Gallery")
    return picture if picture and picture.sprite else None


def answer_gate(t, screen):
    """The parental gate: reads the multiplication, types the product on its pad and confirms it."""
    drill = t.wait("the gate before %s" % screen, lambda s: s.find("ParentalControl/Panel/Drill"))
    a, b = (int(n) for n in re.findall(r"\d+", drill.text))
    for key in ["Key%s" % digit for digit in str(a * b)] + ["Submit"]:
        thing = t.game.last.find("ParentalControl/Panel/" + key)
        if not thing:
            raise TourFailure("the gate before %s has no key %s" % (screen, key))
        t.game.tap(thing)


def for_parents(t):
    t.game.tap(t.game.last.find("HomeOverlay/ForParentsButton"))
    answer_gate(t, "for parents")
    t.wait("for parents", t.window("ForParents"))
    scroll = "ForParents/Window/Scroll"
    t.tap_in_scroll(scroll, "Settings")
    t.wait("settings", t.window("ParentsSettings"))
    t.tap_in_scroll("ParentsSettings/Window/Scroll", "DataReport")
    t.wait("what this app sends and keeps", t.window("DataReport"))
    t.close_window("DataReport")
    t.close_window("ParentsSettings")
    for item, window, screen in [("PrivacyPolicy", "PrivacyPolicy", "privacy"),
                                 ("TermsOfUse", "TermsOfUse", "terms"),
                                 ("SignIn", "SignIn", "sign-in")]:
        t.wait("for parents before %s" % screen, t.window("ForParents"))
        t.tap_in_scroll(scroll, item)
        t.wait(screen, t.window(window))
        t.close_window(window)
    t.wait("for parents at the end", t.window("ForParents"))
    t.close_window("ForParents")
    home(t)


def rate_us(t):
    t.game.tap(t.game.last.find("HomeOverlay/RateUsHolder/RateUsButton"))
    answer_gate(t, "rate-us")
    t.wait("rate-us", t.window("RateUs"))
    t.close_window("RateUs")
    home(t)


def more_games(t):
    # The button shows once the catalogue has its pictures.
    t.game.tap(t.wait("the more-games button", lambda s: s.find("HomeOverlay/MoreGamesButton"), BACKGROUND_FRAMES))
    t.wait("more-games", t.window("MoreGames"), frames=BACKGROUND_FRAMES)
    t.close_window("MoreGames")
    home(t)


def exit_dialog(t):
    t.game.back()
    title = t.wait("the exit dialog", lambda s: s.find("ExitDialog/Window/Title"))
    if not same_letters(title.text, t.text("android_dialog_title", "TuvoCore/Localization")):
        raise TourFailure("the exit dialog does not speak %s: it says %r" % (t.language, title.text))
    t.game.tap(t.game.last.find("ExitDialog/Window/No"))
    t.game.wait_for("the exit dialog closed", lambda s: not s.find("ExitDialog/Window") and s)
    home(t)


def run(t):
    splash(t)
    home(t)
    languages(t)
    girl = selection(t)
    play(t, girl)
    photo(t)
    pictures(t)
    for_parents(t)
    rate_us(t)
    more_games(t)
    exit_dialog(t)


def tour(prefix, size, work):
    t = Tour(prefix, size, work)
    started = time.monotonic()
    try:
        run(t)
        status = t.game.quit()
        t.check_log()
        if status != 0:
            raise TourFailure("the game ended with status %d" % status)
    except TourFailure as failure:
        t.game.kill()
        print("tour at %s FAILED: %s\n  screens reached: %s\n  log: %s" % (size, failure, ", ".join(t.visited) or "none",
                                                                       t.game.log_path))
        return False
    finally:
        t.game.kill()
    print("tour at %s: %d screens in %d frames, %.1f s" % (size, len(t.visited), t.game.frame,
                                                           time.monotonic() - started))
    return True


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    wanted = os.environ.get("TUVO_TOUR_SHAPES", "default")
    shapes = SHAPES.get(wanted) or wanted.split(",")
    work = tempfile.mkdtemp(prefix="tuvo-tour-")
    ok = True
    try:
        prefix = os.path.join(work, "installed")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        for size in shapes:
            folder = os.path.join(work, size)
            os.makedirs(folder)
            ok = tour(prefix, size, folder) and ok
    finally:
        if ok:
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
