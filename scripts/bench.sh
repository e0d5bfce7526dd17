#!/usr/bin/env bash
# Measured quality of a release build (build-bench): how fast the engine
# plays, how fast the game starts and how much memory it takes next to the
# smallest Qt window, a soak of a million hands with the rules checked, and
# how long the expert takes to choose a move. Ends with the figures of this
# run:
#   hands_per_second: N    startup_ratio: R    rss_delta_mb: M    slowest_frame_ms: F
#   expert_median_ms: T    expert_p99_ms: P
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BENCH_BUILD:-build-bench}
JOBS=${JOBS:-2}
SEGUNDOS=${BENCH_SECONDS:-10}        # engine rounds
MANOS_SOAK=${SOAK_HANDS:-1000000}
ARRANQUES=${STARTUP_RUNS:-15}        # alternating runs of each program
PARTIDAS_EXPERTO=${EXPERT_MATCHES:-6} # matches whose expert decisions are timed

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target quelva_bench_manos quelva_soak \
  quelva_bench_cronometro quelva_bench_arranque quelva_ventana_minima quelva_bench_cuadros quelva quelva_fuerza >/dev/null
bin="$BUILD/bin"

mediana() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else printf "%.2f\n", (v[NR/2]+v[NR/2+1])/2}'; }

echo "== engine: complete hands, computer against computer, no pauses"
manos=$("$bin/quelva_bench_manos" "$SEGUNDOS")
echo "$manos"
hps=$(awk '/^hands_per_second:/ {print $2}' <<<"$manos")

echo "== soak: $MANOS_SOAK hands with the rules checked after every move and hand"
soak=$("$bin/quelva_soak" "$MANOS_SOAK") || { echo "$soak"; echo "bench: the soak found violations" >&2; exit 1; }
echo "$soak"

echo "== start-up on a real X server (Xvfb), $ARRANQUES alternating runs each"
# -displayfd: the server picks a free display and tells it once it listens;
# -noreset: it stays up between the programs instead of starting over.
runtime=$(mktemp -d)
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$runtime/pantalla" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$runtime/pantalla" ] && break; sleep 0.1; done
[ -s "$runtime/pantalla" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
pantalla=":$(head -1 "$runtime/pantalla")"
export DISPLAY=$pantalla QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime
chmod 700 "$runtime"
juego_t=(); juego_kb=(); minima_t=(); minima_kb=()
# Two runs each first, so the files both read are in the cache alike.
"$bin/quelva_bench_cronometro" "$bin/quelva_bench_arranque" >/dev/null
"$bin/quelva_bench_cronometro" "$bin/quelva_ventana_minima" >/dev/null
for _ in $(seq "$ARRANQUES"); do
  salida=$("$bin/quelva_bench_cronometro" "$bin/quelva_ventana_minima")
  read -r t kb <<<"$salida"; minima_t+=("$t"); minima_kb+=("$kb")
  salida=$("$bin/quelva_bench_cronometro" "$bin/quelva_bench_arranque")
  read -r t kb <<<"$salida"; juego_t+=("$t"); juego_kb+=("$kb")
done
mt=$(printf '%s\n' "${minima_t[@]}" | mediana); jt=$(printf '%s\n' "${juego_t[@]}" | mediana)
mkb=$(printf '%s\n' "${minima_kb[@]}" | mediana); jkb=$(printf '%s\n' "${juego_kb[@]}" | mediana)

printf '\n%-34s %12s %12s\n' "" "game" "minimal window"
printf '%-34s %12s %12s\n' "exec to first painted board (ms)" "$jt" "$mt"
printf '%-34s %12s %12s\n' "resident memory then (KiB)" "$jkb" "$mkb"
echo "== cards moving: one scripted hand at normal speed, on the same X server"
cuadros=$("$bin/quelva_bench_cuadros")
echo "$cuadros"
sfm=$(awk '/^slowest_frame_ms:/ {print $2}' <<<"$cuadros")

echo "== expert: processor time of each decision on one core, $PARTIDAS_EXPERTO matches against the best take"
# Processor time of the deciding thread, so that other work on the machine
# does not count; a few hundred decisions, from early in a hand to its end.
tiempos="$runtime/tiempos"
"$bin/quelva_fuerza" experto mejortoma "$PARTIDAS_EXPERTO" 1 "$tiempos"
read -r emed ep99 en < <(sort -n "$tiempos" | awk '
  { v[NR] = $1 }
  END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    i = int(NR * 0.99 + 0.999999); if (i < 1) i = 1
    printf "%.2f %.2f %d\n", m, v[i], NR
  }')
echo "$en decisions: median $emed ms, p99 $ep99 ms"

printf '%-34s %12s\n' "hands per second (one core)" "$hps"
echo "$soak" | tail -1
echo "hands_per_second: $hps"
awk -v j="$jt" -v m="$mt" 'BEGIN {printf "startup_ratio: %.2f\n", j / m}'
awk -v j="$jkb" -v m="$mkb" 'BEGIN {printf "rss_delta_mb: %.1f\n", (j - m) / 1024}'
echo "slowest_frame_ms: $sfm"
echo "expert_median_ms: $emed"
echo "expert_p99_ms: $ep99"
