#!/usr/bin/env bash
# Builds the Debian package of the suite into dist/ and runs lintian on it.
#   scripts/package.sh
# A Release build in build-package/ with Debian's hardening flags; CPack makes
# the package from the install rules, with Depends computed by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# What making and checking the package needs, beyond the build.
package_tools=(dpkg-dev fakeroot help2man lintian desktop-file-utils appstream)
missing=()
for p in "${package_tools[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "package: installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi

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
