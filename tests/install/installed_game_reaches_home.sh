#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix (installs must be relocatable),
# starts the installed game headless from an unrelated folder and checks that Home is shown.
set -euo pipefail
source "$(dirname "$0")/reaches_home.sh"
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first place" >/dev/null
# The menu entry names the installed program, quoted as the desktop entry rules want a path
# with a space.
entry="$work/first place/share/applications/com.tuvo.dressup.desktop"
grep -qxF "Exec=\"$work/first place/bin/tuvo\"" "$entry" || {
  echo "the menu entry does not name the installed program:"; grep ^Exec "$entry"; exit 1; }
desktop-file-validate "$entry"
mv "$work/first place" "$work/moved prefix #1"
prefix="$work/moved prefix #1"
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

reaches_home "$work" "$prefix/bin/tuvo"
# A program with no assets of its own finds them through the environment.
cp "$prefix/bin/tuvo" "$work/lone/tuvo"
reaches_home "$work" "$work/lone/tuvo" TUVO_ASSET_DIR="$prefix/share/com.tuvo.dressup"
echo "installed game reached Home"
