#!/usr/bin/env bash
# Builds an optimised tree in two passes, guided by a profile of the game's own fights:
#   1. the tree is built instrumented (VOP_PGO=generate) and vopfight plays its headless fights
#      (the direct fight in every mode, scripted and against the CPU brain), then the CPU fight
#      benchmark plays its crowds of six and of 24 a side, the busiest fights the game has; they
#      leave their profile in DIR/pgo;
#   2. the tree is built again from that profile (VOP_PGO=use): the code the fights run is laid
#      out together and its branches ordered as the fights take them.
# The profile is kept and made again only once a source file or asset is newer than it (or the
# tree has moved).
#
#   scripts/pgo-build.sh DIR TARGET [CMAKE ARG...]
# JOBS and GEN as the Makefile passes them.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=$1
target=$2
shift 2
args=("$@")
jobs=${JOBS:-$(nproc)}
gen=${GEN:-}
profile="$dir/pgo"
stamp="$profile/.made"

# The benchmarks are built as the caller asked, except that the profiling build has the CPU fight's.
bench=OFF
for a in "${args[@]}"; do [ "$a" = "-DVOP_BENCH=ON" ] && bench=ON; done

# shellcheck disable=SC2086  # GEN is empty or "-G Ninja"
configure() {
  cmake -S . -B "$dir" $gen -DCMAKE_BUILD_TYPE=Release "${args[@]}" -DVOP_BENCH="$2" -DVOP_PGO="$1" \
    -DVOP_PGO_DIR="$PWD/$profile"
}

# The profile names each object by its full path: a tree moved elsewhere profiles again.
stale() {
  [ ! -f "$stamp" ] && return 0
  [ "$(cat "$stamp")" != "$PWD" ] && return 0
  [ -n "$(find src assets CMakeLists.txt -newer "$stamp" -print -quit)" ]
}

if stale; then
  echo "pgo-build: profiling the game's fights for $dir"
  rm -rf "$profile"
  mkdir -p "$profile"
  configure generate ON
  cmake --build "$dir" -j "$jobs" --target vopfight bench_cpu_fight_bench
  play() { "$dir/vopfight" --headless --launch DIRECT_FIGHT "$@" > /dev/null; }
  for mode in QUEST FREE_BATTLE CHALLENGE_MODE TUTORIAL_DEMO; do
    play --fight-mode "$mode" --fight-control scripted --frames 6000
    play --fight-mode "$mode" --fight-control played --frames 6000
  done
  "$dir/bench/bench_cpu_fight_bench" --benchmark_filter='BM_CpuFightStep/(6|24)/' > /dev/null
  echo "$PWD" > "$stamp"
fi

configure use "$bench"
cmake --build "$dir" -j "$jobs" --target "$target"
