# Shared by run.sh and test.sh: system packages, configure, build.
# Sourced, not run; the caller has already set -euo pipefail.

HALDRIM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

HALDRIM_PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang-format clang libclang-rt-14-dev
    xvfb xauth imagemagick fonts-dejavu-core
)

haldrim_log() {
    printf '==> %s\n' "$*" >&2
}

haldrim_missing_packages() {
    local package status
    for package in "${HALDRIM_PACKAGES[@]}"; do
        status="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
        if [[ "$status" != installed ]]; then
            printf '%s\n' "$package"
        fi
    done
}

# apt-get runs only when something is missing, so a ready machine needs no root.
haldrim_install_packages() {
    local missing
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
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# haldrim_configure BUILD_DIR BUILD_TYPE [CMAKE_ARG...]
# Configures from scratch only when the arguments differ from the last run;
# otherwise Ninja reruns CMake by itself when a CMakeLists.txt changes.
haldrim_configure() {
    local buildDir="$1" buildType="$2"
    shift 2
    local -a args=(-S "$HALDRIM_ROOT" -B "$buildDir" -G Ninja "-DCMAKE_BUILD_TYPE=$buildType" "$@")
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
