#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for FUZZ_SECONDS seconds each (default 5),
# from its seed corpus (scripts/fuzz_seeds.py) and the corpus earlier runs grew
# (build/fuzz/corpus/<format>). Stops at the first crash, hang or sanitizer
# report, leaving the input that caused it in build/fuzz/artifacts/.
# FUZZ_RUNS=N instead runs each target for N executions.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
seconds=${FUZZ_SECONDS:-5}
python3 scripts/fuzz_seeds.py --out "$build/seeds" --bundler "$build/vop_asset_bundle"
mkdir -p "$build/artifacts"
targets=("$build"/fuzz/fuzz_*)
if [ $# -gt 0 ]; then targets=("${@/#/$build/fuzz/fuzz_}"); fi
for target in "${targets[@]}"; do
  format=${target##*/fuzz_}
  mkdir -p "$build/corpus/$format"
  # Most formats are fuzzed in pieces of up to 16 KB; the CPU brain log only makes sense whole
  # (83,200 fields, about 800 KB with counts at the 32-bit limits).
  max_len=${FUZZ_MAX_LEN:-16384}
  [ "$format" = cpu_brain_log ] && max_len=${FUZZ_MAX_LEN:-1048576}
  limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  echo "fuzz: $format"
  log="$build/artifacts/$format.log"
  rc=0
  "$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/${format}-" "$build/corpus/$format" "$build/seeds/$format" \
    >"$log" 2>&1 || rc=$?
  grep -a -E "^(stat::number_of_executed_units|Done )" "$log" || true
  if [ "$rc" -ne 0 ]; then
    grep -a -E "ERROR|SUMMARY|runtime error|Test unit written" "$log" | head -20 || true
    echo "fuzz: $format failed (exit $rc); its log is $log"
    exit 1
  fi
done
echo "fuzz: every target ran clean"
