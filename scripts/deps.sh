#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Skips apt-get entirely when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache python3
  qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev
  libqt6sql6-sqlite libqt6network6 libqt6printsupport6 libqt6svg6
  libgl1-mesa-dev libxkbcommon-dev
  libwebp-dev libexiv2-dev libraw-dev libimagequant-dev libgif-dev zlib1g-dev libtiff-dev libpng-dev libjpeg-dev
  libdeflate-dev libssl-dev
  libvips-dev
  libbenchmark-dev
  qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth openbox
  poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
