#!/usr/bin/env bash
# Installs the Debian packages Quenlark builds and tests with, when any is
# missing. Safe to run again: with everything present it does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  libxcb1-dev
  xvfb xauth libx11-dev libxtst-dev openbox xcompmgr
)
# The fuzz targets need clang with libFuzzer, only the tests use them; and
# ./package.sh and the tests' package check need the tools that build and
# check a Debian package.
for argument in "$@"; do
  case "$argument" in
    --tests) packages+=(poppler-utils clang libfuzzer-14-dev libclang-rt-14-dev dpkg-dev file lintian appstream desktop-file-utils man-db) ;;
    --package) packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db) ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
