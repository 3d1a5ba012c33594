#!/usr/bin/env bash
# Installs what is missing, builds Lunvex and starts it from its distribution folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/dist/Lunvex
