#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  # the linker the build prefers: it links the test binaries in a third of gold's time
  lld
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  lib2geom-dev libboost-dev libexpat1-dev zlib1g-dev
  libcairo2-dev libstb-dev
  libcurl4-openssl-dev libsecret-1-dev
  # the toolkit's prefer-dark setting (the dark appearance) is set through GTK directly
  libgtk-3-dev
  # the secret-store tests: a private session bus, a keyring daemon and a second reader
  dbus-daemon gnome-keyring libsecret-tools
  # msgfmt, for the message catalogues of the language tests
  gettext
  # the web-request tests serve HTTPS with a certificate they make
  libssl-dev
  fonts-liberation2
  # the URW base fonts most desktops have (through ghostscript): they answer to "Helvetica" and
  # "Courier", and the tests must pass beside them
  fonts-urw-base35
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
  # the house style of the sources, checked by the tests
  clang-format
  # real-world icons and an XML checker for the tests
  adwaita-icon-theme libxml2-utils
  # locale sources, for a decimal-comma locale the tests compile into the build folder
  locales
  # independent reference renderer for the fidelity tests of written icons, and the library of
  # it that the rendering benchmark measures us against
  librsvg2-bin librsvg2-dev
  # independent readers of written ICO, ICNS and BMP files (tests/image-readers.py)
  icoutils icnsutils python3-pil imagemagick
  # netpbm's pnmfile, which checks the PNM files of the single-bitmap export
  netpbm
  # the independent reader of the written configuration file (tests/read-ini.py)
  python3
  # the tests of the real program: its file accesses traced, its window found and closed by a
  # small X client of the tests (Xlib, and XTest for its clicks and keys)
  strace libx11-dev libxtst-dev
  # the pointer's picture as the display server shows it, read by the device-scale tests
  libxfixes-dev
  # real keys typed into the real program's menus
  xdotool
  # a window manager on the window tests' displays, and xprop, by which they wait for it
  openbox x11-utils
  # another program on the clipboard, reading what Copy put there and offering text to Paste
  xclip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Node.js and npm run the TypeScript and Vue compilers of the export tests. Some machines carry
# a Node.js with its own npm, which Debian's npm package conflicts with, so each is installed
# only when its command is missing.
if ! command -v node >/dev/null 2>&1; then missing+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The compilers themselves, at the versions pinned by tools/package-lock.json, installed here
# so that the tests never reach the network; again only when the lock file changed since.
tools="$(cd "$(dirname "$0")/../tools" && pwd)"
installed="$tools/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || [ "$tools/package-lock.json" -nt "$installed" ]; then
  echo "Installing the test tools of tools/ (npm ci)"
  (cd "$tools" && npm ci --no-audit --no-fund)
fi
