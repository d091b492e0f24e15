#!/usr/bin/env bash
# Completes partial haldrim-cli command lines with a shell's completion
# script and checks what is offered; skipped where the shell, or for bash
# the bash-completion framework, is not installed.
#   check-completion.sh bash|fish|zsh SCRIPT
set -euo pipefail

shell="$1"
script="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bashFramework=/usr/share/bash-completion/bash_completion

if ! command -v "$shell" >/dev/null; then
    echo "$shell is not installed" >&2
    exit 77
fi

if [[ "$shell" == bash && ! -r "$bashFramework" ]]; then
    echo "bash-completion is not installed" >&2
    exit 77
fi

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/camp"
touch "$folder/orcs.Army" "$folder/elves.army" "$folder/siege.hbattle" "$folder/notes.txt" "$folder/-odd.Army"

# The words offered for the last word of a line, one a line, as the user
# would see them.
offeredByBash() {
    # shellcheck disable=SC2016
    bash --norc --noprofile -c '
        source "$1"
        source "$2"
        COMP_LINE="$3"
        COMP_POINT=${#COMP_LINE}
        read -r -a typed <<<"$COMP_LINE"
        [[ "$COMP_LINE" == *" " ]] && typed+=("")
        # As bash splits them: --name=value is three words.
        COMP_WORDS=()
        for word in "${typed[@]}"; do
            if [[ "$word" == --*=* ]]; then
                COMP_WORDS+=("${word%%=*}" "=" "${word#*=}")
            else
                COMP_WORDS+=("$word")
            fi
        done
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _haldrim_cli haldrim-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$bashFramework" "$script" "$1"
}

# zsh completes only in its line editor, so a zsh on a pseudo-terminal gets
# each line and a Tab.
offeredByZsh() {
    local functions="$folder/.zsh-functions" matches="$folder/.zsh-matches"
    mkdir -p "$functions"
    cp "$script" "$functions/_haldrim-cli"
    rm -f "$matches"
    zsh -f "$here/complete-in-zsh.zsh" "$functions" "$matches" "$1"
    if [[ -f "$matches" ]]; then
        sed '/^$/d' "$matches" | sort -u
    fi
}

# shellcheck disable=SC2016
offeredByFish() {
    fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$script" "$1" | cut -f1 |
        sed -e 's|/$||' -e 's|^--catalogue=||'
}

# line | offered, among others | not offered ("-" for nothing at all)
cases=(
    "haldrim-cli ra|rate|simulate"
    "haldrim-cli |rate simulate campaign odds advise fight|orcs.Army"
    "haldrim-cli rate --j|--json|--jobs"
    "haldrim-cli rate --|--catalogue --json --swap --help|--seed --apply"
    "haldrim-cli fight --|--seed --apply|--side --jobs"
    "haldrim-cli campaign --with|--withdraw-a --withdraw-b|--json"
    "haldrim-cli advise --side |a b|orcs.Army"
    "haldrim-cli rate |orcs.Army elves.army siege.hbattle camp|notes.txt"
    "haldrim-cli rate o|orcs.Army|notes.txt"
    "haldrim-cli rate --catalogue |notes.txt orcs.Army|--json"
    "haldrim-cli rate --catalogue=n|notes.txt|orcs.Army"
    "haldrim-cli simulate --seed ||-"
    "haldrim-cli rate -- -|-odd.Army|--json"
)

failures=0
cd "$folder"
for entry in "${cases[@]}"; do
    IFS='|' read -r line wanted unwanted <<<"$entry"
    offered="$("offeredBy${shell^}" "$line")"
    for word in $wanted; do
        if ! grep -qxF -- "$word" <<<"$offered"; then
            printf '%s: "%s" does not offer %s; it offers: %s\n' "$shell" "$line" "$word" "$(tr '\n' ' ' <<<"$offered")" >&2
            failures=$((failures + 1))
        fi
    done
    if [[ "$unwanted" == - ]]; then
        if [[ -n "$offered" ]]; then
            printf '%s: "%s" should offer nothing, but offers: %s\n' "$shell" "$line" "$(tr '\n' ' ' <<<"$offered")" >&2
            failures=$((failures + 1))
        fi
        continue
    fi
    for word in $unwanted; do
        if grep -qxF -- "$word" <<<"$offered"; then
            printf '%s: "%s" offers %s\n' "$shell" "$line" "$word" >&2
            failures=$((failures + 1))
        fi
    done
done
((failures == 0))
