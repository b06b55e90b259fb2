#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix (installs must be relocatable),
# starts the installed game headless from an unrelated folder and checks that Home is shown.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved_prefix"
prefix="$work/moved_prefix"
for f in bin/tuvo share/applications/com.tuvo.dressup.desktop share/metainfo/com.tuvo.dressup.metainfo.xml \
         share/icons/hicolor/scalable/apps/com.tuvo.dressup.svg share/com.tuvo.dressup/Localization; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/com.tuvo.dressup.png"
  python3 - "$icon" "$size" <<'PY'
import struct, sys
with open(sys.argv[1], "rb") as f:
    head = f.read(24)
w, h = struct.unpack(">II", head[16:24])
if head[:8] != b"\x89PNG\r\n\x1a\n" or (w, h) != (int(sys.argv[2]),) * 2:
    sys.exit(f"{sys.argv[1]}: {w}x{h}, wanted {sys.argv[2]}")
PY
done
"$prefix/bin/tuvo" --version | grep -qx "Tuvo Dress Up [0-9][0-9.]*" || { echo "bad --version"; exit 1; }
mkdir -p "$work/elsewhere" "$work/lone"
cd "$work/elsewhere"

# reaches_home PROGRAM [VAR=VALUE ...]: a first launch shows Home at frame 480 without errors.
reaches_home() {
  local program=$1; shift
  rm -rf "$work/home"; mkdir -p "$work/home"
  env -u TUVO_ASSET_DIR HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME= SDL_AUDIODRIVER=dummy "$@" \
    "$program" --headless --frames 480 --dump "$work/scene.json" 2>"$work/log.txt" || {
    cat "$work/log.txt"; exit 1; }
  python3 - "$work/scene.json" "$work/log.txt" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
shown = {o["scene"] for o in scene["objects"] if o["active"]}
errors = [l for l in open(sys.argv[2]) if l.startswith("[error]")]
if "Home" not in shown or errors:
    sys.exit(f"scenes shown: {sorted(shown)}; errors: {errors}")
PY
}

reaches_home "$prefix/bin/tuvo"
# A program with no assets of its own finds them through the environment.
cp "$prefix/bin/tuvo" "$work/lone/tuvo"
reaches_home "$work/lone/tuvo" TUVO_ASSET_DIR="$prefix/share/com.tuvo.dressup"
echo "installed game reached Home"
