#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   HALDRIM_BUILD_DIR   build directory, from the repository root (build)
#   HALDRIM_BUILD_TYPE  CMake build type (Release)
#   HALDRIM_CMAKE_ARGS  extra configure arguments, split on blanks
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

buildDir="$(haldrim_build_dir "${HALDRIM_BUILD_DIR:-build}")"
read -r -a extraArgs <<<"${HALDRIM_CMAKE_ARGS:-}"

haldrim_install_packages
haldrim_configure "$buildDir" "${HALDRIM_BUILD_TYPE:-Release}" "${extraArgs[@]}"
haldrim_build "$buildDir"

haldrim_log "testing $buildDir"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$buildDir" --output-on-failure --no-tests=error \
    --timeout 600 --parallel "$(nproc)"
