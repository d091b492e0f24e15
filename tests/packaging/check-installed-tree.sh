#!/usr/bin/env bash
# Installs the build into a scratch folder, as the package does, and checks
# what a distribution looks for there: everything the desktop sees is named
# by the one application id, every program has its manual page, the
# completions lie where each shell looks, and the changelog names this version.
#   check-installed-tree.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

buildDir="$1"
appId="$2"
version="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$buildDir" --prefix /usr >/dev/null
usr="$root/usr"
failures=0

fail() {
    printf 'installed tree: %s\n' "$*" >&2
    failures=$((failures + 1))
}

expectFile() {
    [[ -f "$usr/$1" ]] || fail "no $1"
}

if [[ -x "$usr/bin/haldrim" ]]; then
    desktopEntry="share/applications/$appId.desktop"
    expectFile "$desktopEntry"
    grep -qx "Icon=$appId" "$usr/$desktopEntry" 2>/dev/null || fail "$desktopEntry does not name the icon $appId"
    expectFile "share/icons/hicolor/scalable/apps/$appId.svg"
    for size in 16 24 32 48 64 128 256; do
        expectFile "share/icons/hicolor/${size}x$size/apps/$appId.png"
    done
    metainfo="share/metainfo/$appId.metainfo.xml"
    expectFile "$metainfo"
    grep -qF "<id>$appId</id>" "$usr/$metainfo" 2>/dev/null || fail "$metainfo has another id"
    grep -qF ">$appId.desktop</launchable>" "$usr/$metainfo" 2>/dev/null ||
        fail "$metainfo launches another desktop entry"
fi

for program in "$usr"/bin/*; do
    page="share/man/man1/$(basename "$program").1.gz"
    expectFile "$page"
    gzip -t "$usr/$page" 2>/dev/null || fail "$page is not gzipped"
done

expectFile share/bash-completion/completions/haldrim-cli
expectFile share/zsh/vendor-completions/_haldrim-cli
expectFile share/fish/vendor_completions.d/haldrim-cli.fish

changelog=share/doc/haldrim/changelog.gz
expectFile "$changelog"
newest="$(gzip -dc "$usr/$changelog" 2>/dev/null | head -n 1)"
[[ "$newest" == "haldrim ($version) "* ]] || fail "the changelog's newest entry is not $version: $newest"
head -n 1 "$usr/share/doc/haldrim/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in the machine-readable format"

((failures == 0))
