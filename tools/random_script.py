#!/usr/bin/env python3
"""Writes a seeded random input script for the runner's --script option: taps, drags and
strip swipes all over the screen, now and then the back key, ending with quit.

    tools/random_script.py --seed 7 --frames 60000 --size 360x640 > random.txt

--size is the screen the positions are drawn on (default 720x1280); give the game the same
size (--size 360x640 above).
"""
import argparse
import random


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--frames", type=int, default=60000)
    p.add_argument("--size", default="720x1280")
    p.add_argument("--back-every", type=int, default=900, help="about one back key per this many frames")
    a = p.parse_args()
    width, height = (int(v) for v in a.size.split("x"))
    rng = random.Random(a.seed)
    frame = 1
    lines = []
    while frame < a.frames - 2:
        if rng.randrange(a.back_every) < 12:
            lines.append(f"at {frame} key back")
            frame += rng.randint(2, 30)
            continue
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        lines.append(f"at {frame} press {x:.1f} {y:.1f}")
        for _ in range(rng.choice((0, 0, 1, 3, 8))):
            frame += rng.randint(1, 3)
            x = min(max(x + rng.uniform(-80, 80), 0), width - 1)
            y = min(max(y + rng.uniform(-120, 60), 0), height - 1)
            lines.append(f"at {frame} move {x:.1f} {y:.1f}")
        frame += rng.randint(1, 6)
        lines.append(f"at {frame} release {x:.1f} {y:.1f}")
        frame += rng.randint(1, 40)
    lines.append(f"at {a.frames} quit")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
