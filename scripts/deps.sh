#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Idempotent:
# the package lists are refreshed only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qtbase5-dev libqt5svg5-dev qttools5-dev-tools
  libboost-dev libboost-system-dev libboost-serialization-dev
  libthrift-dev thrift-compiler
  libspdlog-dev libfmt-dev
  libusb-1.0-0-dev libftdi1-dev libquazip1-qt5-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsingleapplication-dev
  edid-decode iproute2 socat python3
  xvfb xauth imagemagick x11-apps x11-utils libxcb1-dev
  qttools5-dev libssl-dev fonts-wqy-microhei fonts-dejavu-core qttranslations5-l10n
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "deps: missing packages and neither root nor sudo: ${missing[*]}" >&2
    exit 1
  fi
fi
# Several builds may start at once: wait for the package manager instead of failing on its lock.
apt_opts=(-o DPkg::Lock::Timeout=900)
$SUDO apt-get "${apt_opts[@]}" update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${apt_opts[@]}" install -y --no-install-recommends "${missing[@]}"
