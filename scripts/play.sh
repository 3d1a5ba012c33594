#!/usr/bin/env bash
# Installs what is missing, builds the game with its files and starts it from a folder of its
# own, play/ in the build folder (default: build), so that playing never changes the
# distribution folder that the installer copies. The settings and records made there stay
# from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=${BUILD_DIR:-build}
# Only what the game needs: the tests and benchmarks wait for scripts/test.sh.
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target game_files
mkdir -p "$dir/play"
for file in "$dir"/dist/*; do
    case $(basename "$file") in
        lvsetup | lvodds) continue ;;
        Lunvex.ini) [ -e "$dir/play/Lunvex.ini" ] && continue ;;
    esac
    cp -p "$file" "$dir/play/"
done
exec "$dir/play/Lunvex"
