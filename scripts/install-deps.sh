#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  lib2geom-dev libboost-dev
  libcairo2-dev libstb-dev
  libcurl4-openssl-dev libsecret-1-dev
  fonts-liberation2
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
  # real-world icons and an XML checker for the tests
  adwaita-icon-theme libxml2-utils
  # locale sources, for a decimal-comma locale the tests compile into the build folder
  locales
  # independent reference renderer for the fidelity test of written icons
  librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
