#!/usr/bin/env bash
# Checks the desktop entry, the MIME package and the metainfo with the
# desktop's own tools, each where it is installed.
#   validate-desktop-files.sh DATA_DIR DESKTOP_ENTRY METAINFO
set -euo pipefail

dataDir="$1"
desktopEntry="$2"
metainfo="$3"
checked=0

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktopEntry"
    checked=1
fi

if command -v update-mime-database >/dev/null; then
    dataHome="$(mktemp -d)"
    trap 'rm -rf "$dataHome"' EXIT
    mimeRoot="$dataHome/mime"
    mkdir -p "$mimeRoot/packages"
    cp "$dataDir/haldrim-army.xml" "$mimeRoot/packages/"
    # A package it cannot read is reported on standard error; fail on that too.
    errors="$(XDG_DATA_HOME="$dataHome" XDG_DATA_DIRS="$dataHome" update-mime-database "$mimeRoot" 2>&1 >/dev/null)"
    if [[ -n "$errors" ]]; then
        printf '%s\n' "$errors" >&2
        exit 1
    fi
    grep -qx 'application/x-haldrim-army:\*\.Army' "$mimeRoot/globs"
    checked=1
fi

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --pedantic --no-net "$metainfo"
    checked=1
fi

if ((checked == 0)); then
    echo "no desktop validator installed" >&2
    exit 77
fi
