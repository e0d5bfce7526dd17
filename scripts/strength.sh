#!/usr/bin/env bash
# How strong the computer's levels are (release build in build-bench):
# whole matches to 15 through the game itself, each level as the computer
# against the other levels and against two reference players on the human's
# side (mejortoma: the best take, else its least valuable card; clasico: the
# game's own search). Prints for each pairing the computer's share of the
# matches (a draw counts half) with its 95% Wilson interval and the points
# per hand of each side, then the expert's processor time per decision.
#   MATCHES  matches per pairing (default 1000)
#   SEED     first seed of the deals and the levels (default 1)
#   SAMPLES  the expert's samples per move (default: its own)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BENCH_BUILD:-build-bench}
JOBS=${JOBS:-2}
MATCHES=${MATCHES:-1000}
SEED=${SEED:-1}
SAMPLES=${SAMPLES:-}

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target quelva_fuerza >/dev/null
bin="$BUILD/bin"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

pairings=(
  "experto mejortoma" "experto clasico" "experto intermedio"
  "intermedio mejortoma" "intermedio clasico" "clasico mejortoma"
)

# Every pairing in two halves with their own seeds, so both cores stay busy
# to the end.
mitad=$(( (MATCHES + 1) / 2 ))
resto=$(( MATCHES - mitad ))
: >"$tmp/trabajos"
k=0
for p in "${pairings[@]}"; do
  for n in "$mitad" "$resto"; do
    [ "$n" -gt 0 ] || continue
    k=$((k + 1))
    echo "$p $n $((SEED * 1000 + k)) $tmp/tiempos.$k $tmp/linea.$k" >>"$tmp/trabajos"
  done
done
export bin SAMPLES
xargs -P "$JOBS" -L 1 sh -c '"$bin/quelva_fuerza" "$0" "$1" "$2" "$3" "$4" ${SAMPLES:+"$SAMPLES"} >"$5"' \
  <"$tmp/trabajos"

echo "== matches to 15 through the game, $MATCHES per pairing (computer's level vs the human's side)"
printf '%-24s %7s %5s %5s %5s %8s %17s %17s\n' "pairing" "matches" "won" "drawn" "lost" "win rate" "95% interval" "points per hand"
for p in "${pairings[@]}"; do
  set -- $p
  cat "$tmp"/linea.* | awk -v a="$1" -v b="$2" '
    $1 == a && $2 == b { w += $4; d += $5; l += $6; h += $8; pc += $10; ph += $12 }
    END {
      n = w + d + l; z = 1.96; p = (w + d / 2) / n
      c = (p + z * z / (2 * n)) / (1 + z * z / n)
      r = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
      printf "%-24s %7d %5d %5d %5d %7.1f%% %7.1f%% - %5.1f%% %7.2f - %5.2f\n",
        a " vs " b, n, w, d, l, 100 * p, 100 * (c - r), 100 * (c + r), pc / h, ph / h
    }'
done

cat "$tmp"/tiempos.* 2>/dev/null | sort -n | awk '
  { v[NR] = $1 }
  END {
    if (NR == 0) exit
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    i = int(NR * 0.99 + 0.999999); if (i < 1) i = 1
    printf "expert decision, processor time on one core: median %.2f ms, p99 %.2f ms, max %.2f ms over %d decisions\n", m, v[i], v[NR], NR
  }'
