#!/usr/bin/env bash
# Builds the Debian package of the suite into dist/ and runs lintian on it.
#   scripts/package.sh
# A Release build in build-package/ with Debian's hardening flags; CPack makes
# the package from the install rules, with Depends computed by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."

# What making and checking the package needs, beyond the build.
scripts/install-deps.sh dpkg-dev fakeroot help2man lintian

build=build-package
# Every hardening feature, binding at start-up (-z now) included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Given on the command line: from the environment, CMake would take them only
# when the build folder is first made.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DSUITE_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j2
rm -f dist/*.deb
(cd "$build" && cpack -G DEB)

deb=$(ls dist/*.deb)
echo
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
echo
echo "lintian $deb:"
status=0
lintian --info "$deb" || status=$?
echo "package: $deb ($(du -h "$deb" | cut -f1))"
exit "$status"
