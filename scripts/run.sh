#!/usr/bin/env bash
# Installs what is missing, builds the program as a Release into build/ and
# opens the window.
# Arguments are passed on to the program.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

buildDir="$(haldrim_build_dir build)"
haldrim_install_packages
haldrim_configure "$buildDir" Release
# Only what the window needs; the tests and benchmarks are test.sh's to build.
haldrim_build "$buildDir" --target haldrim haldrim_catalogue
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
    haldrim_log "no display found; without a desktop, try: xvfb-run -a $0"
fi
exec "$buildDir/bin/haldrim" "$@"
