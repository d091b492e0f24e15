#!/usr/bin/env bash
# Installs what is missing, builds a Release and makes the Debian package of
# it, then checks the package with lintian where it is installed: any error
# or warning fails.
#   HALDRIM_BUILD_DIR   build directory, from the repository root (build)
#   HALDRIM_CMAKE_ARGS  extra configure arguments, split on blanks
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

buildDir="$(haldrim_build_dir "${HALDRIM_BUILD_DIR:-build}")"
read -r -a extraArgs <<<"${HALDRIM_CMAKE_ARGS:-}"

haldrim_install_packages
haldrim_configure "$buildDir" Release "${extraArgs[@]}"
haldrim_build "$buildDir"

haldrim_log "packaging $buildDir"
rm -f "$buildDir"/haldrim_*.deb
(cd "$buildDir" && cpack -G DEB >/dev/null)
package="$(ls "$buildDir"/haldrim_*.deb)"
haldrim_log "wrote $package"

if ! command -v lintian >/dev/null; then
    haldrim_log "lintian is not installed; the package is not checked"
    exit 0
fi
haldrim_log "checking the package with lintian"
# Informational tags are shown too; the README lists those that stay.
lintian --display-info --pedantic --fail-on error,warning "$package"
