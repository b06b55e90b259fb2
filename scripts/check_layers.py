#!/usr/bin/env python3
"""Checks that every source of src/ includes only its own layer and the layers below it.

The build enforces the layers through an include root per folder, but two ways past it still
compile: a relative include ("../play/X.h" is found next to the including file) and an include
that an include root happens to reach. This check reads every #include of src/ and fails on

  - an include with a ".." segment, and
  - an include of a folder above the including file's own layer.

The layer orders are read from the top CMakeLists.txt (TUVO_ENGINE_FOLDERS, TUVO_GAME_FOLDERS),
so they stay those the build uses. src/main.cpp sits above every layer.

    scripts/check_layers.py [ROOT]     ROOT defaults to the repository holding this script
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folders(cmake_text, variable):
    match = re.search(r"set\(\s*" + variable + r"\s+([^)]*)\)", cmake_text)
    if not match:
        sys.exit(f"check_layers: no set({variable} ...) in CMakeLists.txt")
    return match.group(1).split()


# (side, rank): side 0 is the engine, 1 the game above it; None when `parts` name no layer.
def layer_of_include(parts, engine, game):
    if len(parts) >= 3 and parts[0] == "engine" and parts[1] in engine:
        return (0, engine.index(parts[1]))
    if len(parts) >= 2 and parts[0] in game:
        return (1, game.index(parts[0]))
    return None


def layer_of_file(relative, engine, game):
    parts = relative.parts  # ("src", ...)
    if len(parts) >= 4 and parts[1] == "engine" and parts[2] in engine:
        return (0, engine.index(parts[2]))
    if len(parts) >= 3 and parts[1] in game:
        return (1, game.index(parts[1]))
    return None  # main.cpp and anything else outside the layers


def name(layer, engine, game):
    side, rank = layer
    return "engine/" + engine[rank] if side == 0 else game[rank]


def findings(root):
    cmake = (root / "CMakeLists.txt").read_text(encoding="utf-8")
    engine = folders(cmake, "TUVO_ENGINE_FOLDERS")
    game = folders(cmake, "TUVO_GAME_FOLDERS")
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root)
        own = layer_of_file(relative, engine, game)
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(2)
            parts = target.split("/")
            where = f"{relative}:{number}"
            if ".." in parts:
                yield f'{where}: includes "{target}" by a relative path; name it from its layer ("<folder>/X.h")'
                continue
            reached = layer_of_include(parts, engine, game)
            if own is not None and reached is not None and reached > own:
                yield (f'{where}: includes "{target}" of {name(reached, engine, game)}, above this file\'s '
                       f"layer {name(own, engine, game)}")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(findings(root))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"check_layers: {len(found)} include(s) cross the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
