#!/usr/bin/env bash
# Runs one benchmark program and fails when it fails or when any benchmark in it reported an
# error (Google Benchmark exits 0 after SkipWithError, e.g. a steady frame that allocated).
set -uo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ]; then
  echo "benchmark program failed (exit $rc): $1" >&2
  exit "$rc"
fi
if grep -q "ERROR OCCURRED" "$out"; then
  echo "a benchmark reported an error: $1" >&2
  exit 1
fi
