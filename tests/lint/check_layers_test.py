#!/usr/bin/env python3
"""The layer check on planted trees: each bad include is found, the includes a layer may make
pass. Run by ctest; the real tree is checked by the Lint.SourcesIncludeOnlyTheirLayerAndBelow test."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"
CMAKE = "set(TUVO_ENGINE_FOLDERS base core ui app)\nset(TUVO_GAME_FOLDERS core windows play content)\n"

# (file, include line, what the check must say or None when it must pass)
CASES = [
    ("src/windows/Popup.cpp", '#include "../play/Girl.h"', "relative path"),
    ("src/windows/Popup.cpp", '#include "./../play/Girl.h"', "relative path"),
    ("src/engine/core/Component.h", '#include "../ui/Collider2D.h"', "relative path"),
    ("src/windows/Popup.cpp", '#include "play/Girl.h"', "of play, above this file's layer windows"),
    ("src/windows/Popup.cpp", "#include <content/Loader.h>", "of content, above"),
    ("src/engine/core/Component.h", '#include "engine/ui/Collider2D.h"', "of engine/ui, above"),
    ("src/engine/app/Runner.cpp", '#include "core/Settings.h"', "of core, above this file's layer engine/app"),
    ("src/play/Girl.cpp", '#  include "content/Loader.h"', "of content, above"),
    ("src/play/Girl.cpp", '#include "play/Girl.h"', None),
    ("src/play/Girl.cpp", '#include "windows/Popup.h"', None),
    ("src/play/Girl.cpp", '#include "engine/app/Runner.h"', None),
    ("src/engine/ui/Button.cpp", '#include "engine/core/Component.h"', None),
    ("src/main.cpp", '#include "content/Loader.h"', None),
    ("src/play/Girl.cpp", "#include <vector>", None),
]


def run(file, line):
    with tempfile.TemporaryDirectory() as root:
        root = pathlib.Path(root)
        (root / "CMakeLists.txt").write_text(CMAKE)
        path = root / file
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f"#pragma once\n{line}\n")
        done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
        return done.returncode, done.stderr


def main():
    failures = 0
    for file, line, expected in CASES:
        code, said = run(file, line)
        if expected is None:
            ok = code == 0
        else:
            ok = code == 1 and f"{file}:2:" in said and expected in said
        if not ok:
            failures += 1
            want = "pass" if expected is None else f'fail saying "{expected}"'
            print(f"{file} with {line}: should {want}; exit {code}, said: {said.strip()}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
