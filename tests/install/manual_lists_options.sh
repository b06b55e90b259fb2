#!/usr/bin/env bash
# Every option the program's --help prints is described in the manual page (as \-\-name).
set -euo pipefail
program=$1 manual=$2
options=$("$program" --help | grep -oE '^ +--[a-z][a-z-]*' | tr -d ' ' | sort -u)
[ -n "$options" ] || { echo "--help printed no options"; exit 1; }
missing=0
for option in $options; do
  grep -qF -- "${option//-/\\-}" "$manual" || { echo "$manual does not describe $option"; missing=1; }
done
exit $missing
