#!/usr/bin/env bash
# Builds the Debian package of Quenlark: installs what is missing, makes a
# Release build of the program alone in build-package/ and lets CPack pack it.
# The last line printed is the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --package

build=${QUENLARK_PACKAGE_BUILD:-build-package}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Debian's hardening flags, as its own packages are built; no debug
# information, as the package ships stripped binaries.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUENLARK_BUILD_TESTS=OFF -DQUENLARK_BUILD_BENCHMARKS=OFF -DQUENLARK_BUILD_TOOLS=OFF "${launcher[@]}"
cmake --build "$build" -j"$(nproc)"
packages=$(realpath -m "$build/packages")
rm -f "$packages"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$packages" >&2
ls "$packages"/*.deb
