#!/usr/bin/env bash
# Fuzzes the readers of the player's files: the card index, the properties
# file and saved games, and opening saved games over a match in progress
# (abrir), each for FUZZ_SECONDS (default 60) with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer. Fails on any crash, hang,
# leak or sanitizer report; the input that caused it is left in
# build-fuzz/hallazgos/.
#
#   scripts/fuzz.sh [naipe|propiedades|partida|abrir ...]
set -euo pipefail
cd "$(dirname "$0")/.."

SEGUNDOS=${FUZZ_SECONDS:-60}
BUILD=${FUZZ_BUILD:-build-fuzz}
JOBS=${JOBS:-2}
lectores=("$@")
[ ${#lectores[@]} -eq 0 ] && lectores=(naipe propiedades partida abrir)

command -v clang++ >/dev/null || { echo "fuzz: se necesita clang++ (paquete clang)" >&2; exit 1; }

# A build of its own: only the readers and what they use, instrumented.
CXX=clang++ cmake -S fuzz -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j "$JOBS" >/dev/null

# The seed corpus: good files written by the game's own writers.
semillas="$BUILD/semillas"
rm -rf "$semillas"
"$BUILD/bin/quelva_fuzz_semillas" "$semillas"

mkdir -p "$BUILD/hallazgos"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fallos=0
for l in "${lectores[@]}"; do
  corpus="$BUILD/corpus/$l"
  mkdir -p "$corpus"
  echo "fuzz: $l durante ${SEGUNDOS}s"
  # -timeout: an input that takes longer than 10 s counts as a hang.
  if ! "$BUILD/bin/fuzz_$l" -max_total_time="$SEGUNDOS" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$BUILD/hallazgos/$l-" \
        "$corpus" "$semillas/$l" >"$BUILD/fuzz_$l.log" 2>&1; then
    echo "fuzz: $l FALLO; entrada en $BUILD/hallazgos/, registro en $BUILD/fuzz_$l.log" >&2
    grep -E "ERROR|SUMMARY|runtime error|arnes:" "$BUILD/fuzz_$l.log" | head -5 >&2 || true
    fallos=$((fallos + 1))
    continue
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$BUILD/fuzz_$l.log" | sed "s/^/fuzz: $l /"
done
[ "$fallos" -eq 0 ] && echo "fuzz: sin hallazgos" || exit 1
