#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need; skips what is present.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth
  poppler-utils
  dpkg-dev desktop-file-utils lintian appstream
)
# Pictures of the running program: make screenshot.
[ "${1:-}" = "--screenshot" ] && packages+=(x11-apps imagemagick xdotool)
# The libFuzzer targets: make fuzz.
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
