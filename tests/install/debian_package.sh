#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree as a clone would have it (the files git
# tracks or would track), checks it with lintian, unpacks it into a temporary root and checks
# the installed layout and that the menu entry's command reaches Home.
#
#   tests/install/debian_package.sh [JOBS]
# The copy and its build stay in build/deb/, so the next run rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/install/reaches_home.sh
jobs=${1:-$(nproc)}

for tool in dpkg-buildpackage dh lintian fakeroot; do
  command -v "$tool" >/dev/null || { echo "package: $tool is missing, the package is not built"; exit 0; }
done

version=$(sed -n 's/^project([^)]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=$PWD/build/deb
tree=$out/tuvo
mkdir -p "$tree"
# Everything but the package build's own tree goes; the clone's files come back with their
# times, so the build there sees only real changes.
find "$tree" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  [ -e "$file" ] && printf '%s\0' "$file"
done | xargs -0 cp -p --parents -t "$tree"
rm -f "$out"/tuvo_*

# gzip instead of xz: the same package, packed in a third of the time (a release build keeps xz).
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs noautodbgsym" DPKG_DEB_COMPRESSOR_TYPE=gzip \
  dpkg-buildpackage -b -us -uc -nc >"$out/build.log" 2>&1) || {
  tail -40 "$out/build.log"
  echo "package: dpkg-buildpackage failed; whole log in $out/build.log" >&2
  exit 1
}
deb=$out/tuvo_${version}_amd64.deb
[ -f "$deb" ] || { echo "package: no $deb" >&2; exit 1; }

root_option=()
[ "$(id -u)" -ne 0 ] || root_option=(--allow-root)
lintian ${root_option[@]+"${root_option[@]}"} --fail-on error,warning --display-info "$deb" >"$out/lintian.log" 2>&1 || {
  cat "$out/lintian.log"
  echo "package: lintian found errors or warnings" >&2
  exit 1
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root/root"
for f in usr/games/tuvo usr/share/applications/com.tuvo.dressup.desktop \
         usr/share/metainfo/com.tuvo.dressup.metainfo.xml usr/share/man/man6/tuvo.6.gz \
         usr/share/icons/hicolor/scalable/apps/com.tuvo.dressup.svg \
         usr/share/icons/hicolor/256x256/apps/com.tuvo.dressup.png \
         usr/share/com.tuvo.dressup/Localization usr/share/doc/tuvo/copyright; do
  [ -e "$root/root/$f" ] || { echo "package: not installed: /$f" >&2; exit 1; }
done
stray=$(cd "$root/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$stray" ] || { echo "package: files outside /usr: $stray" >&2; exit 1; }
entry=$root/root/usr/share/applications/com.tuvo.dressup.desktop
desktop-file-validate "$entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = /usr/games/tuvo ] || { echo "package: the menu entry runs \"$exec_line\", not /usr/games/tuvo" >&2; exit 1; }
appstreamcli validate --no-net "$root/root/usr/share/metainfo/com.tuvo.dressup.metainfo.xml" >/dev/null
# The menu entry's command, inside the temporary root.
mkdir -p "$root/elsewhere"
(cd "$root/elsewhere" && reaches_home "$root" "$root/root$exec_line") || {
  echo "package: the installed game did not reach Home" >&2
  exit 1
}
echo "package: $(basename "$deb") built, lintian clean, installs into /usr and reaches Home"
