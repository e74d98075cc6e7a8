#!/usr/bin/env bash
# Installs everything vek needs to build, test and run on Debian 12. Safe to run again:
# it only calls apt-get when a package is missing.
set -euo pipefail

paquets=(
  g++ cmake ninja-build
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xdg-utils
  poppler-utils
  desktop-file-utils
  openssh-server openssh-client sshfs
  python3
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$p")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${manquants[*]}"
# A fresh machine may have empty package lists.
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${manquants[@]}"
