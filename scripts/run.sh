#!/usr/bin/env bash
# Installs what is missing, builds Tavrin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=OFF
cmake --build build/release --target tavrin

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Tavrin from a desktop session, or under Xvfb with xvfb-run." >&2
  exit 1
fi
# The program keeps its settings and records in the user's data folder, not in
# build/release/, so that a rebuild or a deleted build folder loses nothing.
echo "Tavrin keeps its files in ${XDG_DATA_HOME:-$HOME/.local/share}/Tavrin" >&2
exec build/release/tavrin
