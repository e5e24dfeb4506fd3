#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of build-fuzz/ (make fuzz builds them) for SECONDS seconds, one after
# the other, each from a fresh copy of its seed corpus and with its -max_len of
# fuzz/README.md, then prints a table: target, inputs, inputs per second, libFuzzer's cov and
# crashes. A crash is kept in build-fuzz/ as libFuzzer names it (crash-<sha1>, leak-...,
# timeout-...); the run goes on with the next target and ends with status 1.
#
#   scripts/fuzz-run.sh SECONDS [BUILD_DIR]
set -euo pipefail

seconds=${1:?usage: scripts/fuzz-run.sh SECONDS [BUILD_DIR]}
build=${2:-build-fuzz}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz-run: SECONDS must be a whole number of seconds, not \"$seconds\"" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# target, seed corpus under fuzz/corpus/, -max_len (as fuzz/README.md gives them)
targets=(
  "data_file_reader_fuzz data_file 65536"
  "image_decoder_fuzz image 17424"
  "channel_plan_import_fuzz channel_plan 8192"
  "key_decoder_fuzz keys 256"
)

work=$(mktemp -d "${TMPDIR:-/tmp}/mdx-fuzz-run.XXXXXX")
trap 'rm -rf "$work"' EXIT

rows=()
failed=0
for entry in "${targets[@]}"; do
  read -r target corpus max_len <<<"$entry"
  binary=$build/$target
  if [[ ! -x $binary ]]; then
    echo "fuzz-run: $binary is missing: run make fuzz first" >&2
    exit 2
  fi
  mkdir "$work/$target"
  cp "$root/fuzz/corpus/$corpus"/* "$work/$target/"
  log=$work/$target.log
  echo "fuzz-run: $target for $seconds s ..." >&2
  start=$(date +%s.%N)
  # libFuzzer ends with status 1 (or the sanitizer's) after a crash: told in the table.
  "$binary" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$build/" "$work/$target" >"$log" 2>&1 || true
  end=$(date +%s.%N)
  # The inputs run, the last coverage libFuzzer printed, and the inputs it kept as crashes.
  inputs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  crashes=$(grep -c '^artifact_prefix=.*Test unit written to ' "$log" || true)
  for kept in $(sed -n 's/^artifact_prefix=.*Test unit written to \(.*\)$/\1/p' "$log"); do
    echo "fuzz-run: $target: kept $kept" >&2
  done
  if [[ -z $inputs ]]; then
    # A run that ends with a crash prints no final statistics: its last status line counts.
    inputs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#')
  fi
  inputs=${inputs:-0}
  rate=$(awk -v n="$inputs" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", n / (b - a) }')
  rows+=("$target ${inputs} ${rate} ${cov:--} ${crashes}")
  if [[ $crashes -gt 0 ]]; then
    failed=1
    echo "fuzz-run: $target: the end of its output:" >&2
    tail -n 30 "$log" >&2
  fi
done

printf '%-26s %10s %10s %7s %8s\n' target inputs inputs/s cov crashes
for row in "${rows[@]}"; do
  read -r target inputs rate cov crashes <<<"$row"
  printf '%-26s %10s %10s %7s %8s\n' "$target" "$inputs" "$rate" "$cov" "$crashes"
done
exit "$failed"
