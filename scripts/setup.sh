#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Does nothing when they are all present. Works as root or through sudo.
set -euo pipefail

paquetes=(
  build-essential cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
  qt6-qpa-plugins qt6-base-private-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-apps x11-utils imagemagick
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  clang libclang-rt-dev
  desktop-file-utils appstream libglib2.0-bin
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltan[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo_cmd=(sudo); else
    echo "Se necesitan permisos de root para instalar: ${faltan[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
