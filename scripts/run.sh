#!/usr/bin/env bash
# Sets everything up (packages, configure, build) and starts Rowcaster.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/app/rowcaster "$@"
