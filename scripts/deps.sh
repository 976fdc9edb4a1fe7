#!/usr/bin/env bash
# Installs whatever Debian package the build, the tests or the screenshots
# need and this machine lacks. Quick when everything is there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick openbox x11-utils poppler-utils
  python3-pyatspi at-spi2-core dbus-daemon qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  dpkg-dev file desktop-file-utils appstream libxml2-utils shared-mime-info
  man-db groff-base bash-completion patch
  clang libclang-rt-dev clang-format ccache
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
