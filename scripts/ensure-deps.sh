#!/usr/bin/env bash
# Checks the Debian packages the game builds and runs with; installs the missing ones when
# allowed (root or password-less sudo), else prints the exact command and fails.
PACKAGES=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libfontconfig-dev libicu-dev libpng-dev
  fonts-sil-andika fonts-noto-core fonts-noto-cjk
  cmake ninja-build g++ clang libclang-rt-14-dev clang-tidy clang-format pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 desktop-file-utils appstream
  debhelper dpkg-dev lintian fakeroot
)

ensure_deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Missing packages: ${missing[*]}" >&2
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if sudo -n true 2>/dev/null; then sudo="sudo -n"; else
      echo "Install them with:" >&2
      echo "  sudo apt-get install -y ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq || return 1
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" || {
    echo "apt-get install failed; install by hand: apt-get install -y ${missing[*]}" >&2
    return 1
  }
}
