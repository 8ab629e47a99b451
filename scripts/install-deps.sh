#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (through apt-get, with sudo when
# not root). Prints nothing when all are there; what it installs goes to standard error.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '2,3s/^# \{0,1\}//p' "$0"
  exit 0
fi
packages=(cmake ninja-build ccache g++ clang libclang-rt-14-dev pkg-config libbullet-dev nlohmann-json3-dev
          libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
          # the desktop client and its screenshot tests
          libsdl2-dev libimgui-dev libstb-dev libgl-dev fonts-dejavu-core fonts-font-awesome xvfb xauth
          libgl1-mesa-dri python3 xdotool
          # the balance report's plots
          python3-matplotlib)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
{ "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" ||
  { "${sudo_cmd[@]}" apt-get update && "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }; } >&2
