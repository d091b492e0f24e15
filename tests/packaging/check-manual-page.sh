#!/usr/bin/env bash
# Checks a manual page as a distribution would: roff and man render it
# without a warning, lexgrog finds its name, and it names every option that
# the program's --help names. Each tool is used where it is installed.
# With a COMMANDS section, the help of each command listed there is read too.
#   check-manual-page.sh PAGE PROGRAM
set -euo pipefail

page="$1"
program="$2"
name="$(basename "$program")"
failures=0

fail() {
    printf '%s: %s\n' "$page" "$*" >&2
    failures=$((failures + 1))
}

if command -v groff >/dev/null; then
    warnings="$(groff -ww -man -z "$page" 2>&1)"
    [[ -z "$warnings" ]] || fail "groff warns: $warnings"
fi
if command -v man >/dev/null; then
    warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || fail "man warns: $warnings"
fi
if command -v lexgrog >/dev/null; then
    found="$(lexgrog "$page" 2>&1)" || fail "lexgrog finds no name: $found"
    [[ "$found" == *": \"$name - "* ]] || fail "lexgrog does not find $name: $found"
fi

# The help of each command the page describes, beside the program's own.
mapfile -t commands < <(awk '/^\.SH /{inCommands = ($0 == ".SH COMMANDS")}
    inCommands && previous == ".TP" && /^\.B /{print $2} {previous = $0}' "$page" | sed 's/\\-/-/g')
helpTexts() {
    QT_QPA_PLATFORM=offscreen "$program" --help
    local command
    for command in "${commands[@]}"; do
        "$program" "$command" --help
    done
}

# Options as --help writes them, and as the page must: a hyphen is \- there.
mapfile -t options < <(helpTexts | grep -oE '(^|[][ ,(|])--?[a-z][a-z0-9-]*' | sed -E 's/^[][ ,(|]//' | sort -u)
((${#options[@]} > 0)) || fail "$program --help names no option"
for option in "${options[@]}"; do
    # A whole name: "\-n" is not found in "\-\-no".
    grep -qE -- "${option//-/\\\\-}([^a-z0-9\\\\-]|\$)" "$page" || fail "does not name $option"
done
((failures == 0))
