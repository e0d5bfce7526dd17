#!/usr/bin/env bash
# Recorded games of quelva-replay: scripts that play whole matches as
# people do, and the transcripts the game printed for them. A change that
# must not alter what a player sees is checked by replaying every script and
# requiring the same transcript, line for line.
#
#   scripts/corpus.sh record DIR [COUNT] [FIRST]   make COUNT scripts (seeds FIRST..) and their transcripts
#   scripts/corpus.sh again DIR                    record the transcripts of DIR's scripts anew
#   scripts/corpus.sh compare DIR                  replay DIR's scripts, compare with their transcripts
#
# REPLAY names the quelva-replay to use (default build/bin/quelva-replay).
# Each script runs in a program folder of its own copy with the shipped
# data files and the shipped default properties, and a fresh empty folder
# for its saved games; transcripts name these folders @PROGRAMA@ and @SAVES@.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
replay="${REPLAY:-$raiz/build/bin/quelva-replay}"
accion="${1:?record, again or compare}"
dir="${2:?folder of the corpus}"
mkdir -p "$dir"

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
programa="$trabajo/programa"
mkdir -p "$programa"
origen="$(dirname "$replay")"
cp "$replay" "$programa/quelva-replay"
for f in "$origen"/*.png "$origen"/*.jpg "$origen"/naipe.dat "$origen"/pordefecto.dat; do
  [ -e "$f" ] && cp "$f" "$programa/"
done
cp "$origen/pordefecto.dat" "$programa/lastprop.dat"

# Runs one script and prints its transcript with the folders named.
transcribe() {
  local guion="$1" saves="$trabajo/saves"
  rm -rf "$saves" && mkdir -p "$saves"
  cp "$origen/pordefecto.dat" "$programa/lastprop.dat"
  local codigo=0
  sed "s|@SAVES@|$saves|g" "$guion" | "$programa/quelva-replay" >"$trabajo/salida" 2>&1 || codigo=$?
  sed -e "s|$programa|@PROGRAMA@|g" -e "s|$saves|@SAVES@|g" "$trabajo/salida"
  echo "exit: $codigo"
}

case "$accion" in
  record)
    cuantos="${3:-100}"
    primero="${4:-1}"
    for ((s = primero; s < primero + cuantos; s++)); do
      nombre="$(printf '%05d' "$s")"
      cp "$origen/pordefecto.dat" "$programa/lastprop.dat"
      mkdir -p "$trabajo/saves"
      python3 "$raiz/tests/corpus/generar.py" "$programa/quelva-replay" "$s" "$dir/$nombre.guion" "$trabajo/saves"
      rm -rf "$trabajo/saves"
      transcribe "$dir/$nombre.guion" >"$dir/$nombre.salida"
    done
    echo "recorded $cuantos scripts in $dir"
    ;;
  again)
    for g in "$dir"/*.guion; do transcribe "$g" >"${g%.guion}.salida"; done
    ;;
  compare)
    total=0
    distintos=0
    for g in "$dir"/*.guion; do
      total=$((total + 1))
      if ! transcribe "$g" | cmp -s - "${g%.guion}.salida"; then
        distintos=$((distintos + 1))
        echo "differs: $g"
        transcribe "$g" | diff "${g%.guion}.salida" - | head -n 20 || true
      fi
    done
    echo "$total scripts, $distintos with a different transcript"
    [ "$total" -gt 0 ] && [ "$distintos" -eq 0 ]
    ;;
  *)
    echo "unknown action: $accion" >&2
    exit 2
    ;;
esac
