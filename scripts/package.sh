#!/usr/bin/env bash
# Builds the Debian package arbolux_VERSION_amd64.deb.
#   scripts/package.sh [BUILD]    configures BUILD (default build-deb/) with the install prefix /usr,
#                                 Debian's compiler flags and no tests or benchmarks, builds it, and
#                                 writes the package into it; prints the package's path last
# A second run rebuilds only what changed. Install the package with
#   sudo apt install ./build-deb/arbolux_VERSION_amd64.deb
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-deb}")"

for tool in cmake cpack dpkg-shlibdeps dpkg-buildflags help2man lrelease; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "arbolux: package: $tool is missing: run bash scripts/setup.sh" >&2
    exit 2
  fi
done

# Debian's hardening flags, all of them (fortified functions, stack protector, relocations read-only
# and bound at start); no -g, the package is stripped.
# From the source folder, whatever the caller's: dpkg-buildflags maps the current folder out of the
# debugging paths, and other flags would rebuild everything.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS="hardening=+all" DEB_CFLAGS_MAINT_STRIP="-g" DEB_CXXFLAGS_MAINT_STRIP="-g"
cmake -S "$root" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DARBOLUX_BUILD_TESTS=OFF -DARBOLUX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
version="$(sed -n 's/^#define ARBOLUX_VERSION "\(.*\)"$/\1/p' "$build/core/base/generated/arboluxversion.h")"
package="$build/arbolux_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$package" ]; then
  echo "arbolux: package: cpack did not write $package" >&2
  exit 1
fi
echo "$package"
