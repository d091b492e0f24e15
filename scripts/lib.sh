# Shared by run.sh and test.sh: system packages, configure, build.
# Sourced, not run; the caller has already set -euo pipefail.

HALDRIM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

HALDRIM_PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl1-mesa-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev
    qt6-l10n-tools qt6-translations-l10n
    clang-format fonts-dejavu-core
)
# For fuzzing, screenshots, and checking the desktop files, the manual pages,
# the shell completions and the Debian package; a release without them still
# builds and tests.
HALDRIM_OPTIONAL_PACKAGES=(clang libclang-rt-14-dev xvfb xauth imagemagick
    desktop-file-utils appstream shared-mime-info
    man-db bash-completion zsh fish lintian)

haldrim_log() {
    printf '==> %s\n' "$*" >&2
}

haldrim_missing_packages() {
    local package status
    for package in "${HALDRIM_PACKAGES[@]}" "${HALDRIM_OPTIONAL_PACKAGES[@]}"; do
        status="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
        if [[ "$status" != installed ]]; then
            printf '%s\n' "$package"
        fi
    done
}

haldrim_is_optional() {
    local package
    for package in "${HALDRIM_OPTIONAL_PACKAGES[@]}"; do
        if [[ "$package" == "$1" ]]; then
            return 0
        fi
    done
    return 1
}

haldrim_has_candidate() {
    local candidate
    candidate="$(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: *//p')"
    [[ -n "$candidate" && "$candidate" != "(none)" ]]
}

# apt-get runs only when something is missing, so a ready machine needs no root.
# Recommends stay on: on some releases Qt's platform plugins come only that way.
haldrim_install_packages() {
    local missing package
    mapfile -t missing < <(haldrim_missing_packages)
    if ((${#missing[@]} == 0)); then
        return
    fi
    haldrim_log "installing ${missing[*]}"
    local -a asRoot=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            haldrim_log "missing packages and no sudo; as root run: apt-get install ${missing[*]}"
            exit 1
        fi
        asRoot=(sudo)
    fi
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    local -a installable=()
    for package in "${missing[@]}"; do
        if haldrim_is_optional "$package" && ! haldrim_has_candidate "$package"; then
            haldrim_log "skipping $package: this release does not offer it"
        else
            installable+=("$package")
        fi
    done
    if ((${#installable[@]} > 0)); then
        "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${installable[@]}"
    fi
}

# haldrim_configure BUILD_DIR BUILD_TYPE [CMAKE_ARG...]
# Configures from scratch only when the arguments differ from the last run;
# otherwise Ninja reruns CMake by itself when a CMakeLists.txt changes.
haldrim_configure() {
    local buildDir="$1" buildType="$2"
    shift 2
    # -O2 rather than CMake's -O3: g++ 12 gives false -Wrestrict errors on
    # std::string at -O3, and the speed targets are set at -O2.
    local -a args=(-S "$HALDRIM_ROOT" -B "$buildDir" -G Ninja "-DCMAKE_BUILD_TYPE=$buildType"
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "$@")
    local stamp="$buildDir/.haldrim-configure-args"
    local wanted
    wanted="$(printf '%s\n' "${args[@]}")"
    if [[ -f "$buildDir/build.ninja" && -f "$stamp" && "$(<"$stamp")" == "$wanted" ]]; then
        return
    fi
    haldrim_log "configuring $buildDir ($buildType)"
    local -a fresh=()
    if [[ -f "$buildDir/CMakeCache.txt" ]]; then
        fresh=(--fresh)
    fi
    rm -f "$stamp"
    cmake "${fresh[@]}" "${args[@]}"
    printf '%s\n' "$wanted" >"$stamp"
}

haldrim_build() {
    local buildDir="$1"
    shift
    haldrim_log "building $buildDir"
    cmake --build "$buildDir" "$@"
}

# A build directory given relative is taken from the repository root.
haldrim_build_dir() {
    local dir="$1"
    if [[ "$dir" != /* ]]; then
        dir="$HALDRIM_ROOT/$dir"
    fi
    printf '%s\n' "$dir"
}
