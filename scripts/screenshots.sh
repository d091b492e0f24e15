#!/usr/bin/env bash
# Takes the README's screenshots under a virtual X server: the three tabs,
# the Odds window and its advice tables, the Campaign Forecast and Battle Log
# windows, the About box and the help window, at 100 %, at 125 % scaling and
# with 120-dpi fonts, into docs/screenshots/. The developers' tool haldrim-screenshots
# (tools/screenshots/) takes them; it is built, never installed.
#   HALDRIM_BUILD_DIR   build directory, from the repository root (build)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

buildDir="$(haldrim_build_dir "${HALDRIM_BUILD_DIR:-build}")"
haldrim_install_packages
haldrim_configure "$buildDir" Release
haldrim_build "$buildDir" --target haldrim-screenshots haldrim_catalogue

if ! command -v xvfb-run >/dev/null; then
    haldrim_log "xvfb-run is missing; install the xvfb package"
    exit 1
fi

# shoot FOLDER [VARIABLE=VALUE...]: one run of the picture tour.
shoot() {
    local folder="$HALDRIM_ROOT/docs/screenshots/$1"
    shift
    haldrim_log "screenshots into ${folder#"$HALDRIM_ROOT/"} ${*}"
    env -u QT_QPA_PLATFORM "$@" xvfb-run -a -s "-screen 0 1600x1200x24" \
        "$buildDir/bin/haldrim-screenshots" "$folder"
}

# The English pictures stay English on any desktop; the German ones follow LANG.
shoot . LANGUAGE=en
shoot scale-125 LANGUAGE=en QT_SCALE_FACTOR=1.25
shoot font-dpi-120 LANGUAGE=en QT_FONT_DPI=120
shoot de LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8
