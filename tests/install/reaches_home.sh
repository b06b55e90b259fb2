# Sourced by the install tests. reaches_home WORK PROGRAM [VAR=VALUE ...]: a first launch of
# PROGRAM in a fresh home under WORK shows Home at frame 480 without errors.
reaches_home() {
  local work=$1 program=$2
  shift 2
  rm -rf "$work/home"
  mkdir -p "$work/home"
  env -u TUVO_ASSET_DIR -u TUVO_CONTENT_URL HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME= SDL_AUDIODRIVER=dummy "$@" \
    "$program" --headless --frames 480 --dump "$work/scene.json" 2>"$work/log.txt" || {
    cat "$work/log.txt"
    return 1
  }
  python3 - "$work/scene.json" "$work/log.txt" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
shown = {o["scene"] for o in scene["objects"] if o["active"]}
errors = [l for l in open(sys.argv[2]) if l.startswith("[error]")]
if "Home" not in shown or errors:
    sys.exit(f"scenes shown: {sorted(shown)}; errors: {errors}")
PY
}
