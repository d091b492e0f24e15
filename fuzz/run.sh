#!/usr/bin/env bash
# Builds the libFuzzer programs with clang and fuzzes each for a while.
#   fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]   (600; army_file catalogue battle_file)
# New inputs that libFuzzer finds go to fuzz-out/<target>/; crashes to
# fuzz-out/crashes/. Copy each crash into fuzz/corpus/<folder>/ once it is mended.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"
cd "$HALDRIM_ROOT"

seconds="${1:-600}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(army_file catalogue battle_file)
fi

haldrim_install_packages
buildDir="$(haldrim_build_dir "${HALDRIM_FUZZ_BUILD_DIR:-build-fuzz}")"
haldrim_configure "$buildDir" RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DHALDRIM_FUZZ=ON \
    -DHALDRIM_BUILD_TESTS=OFF -DHALDRIM_BUILD_BENCHMARKS=OFF
haldrim_build "$buildDir" --target "${targets[@]/%/_fuzz}"

declare -A corpusFolder=([army_file]=army [catalogue]=catalogue [battle_file]=battle)
for target in "${targets[@]}"; do
    out="fuzz-out/$target"
    mkdir -p "$out" fuzz-out/crashes
    haldrim_log "fuzzing $target for $seconds s"
    "$buildDir/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=fuzz-out/crashes/ "$out" "fuzz/corpus/${corpusFolder[$target]}"
done
