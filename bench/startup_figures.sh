#!/usr/bin/env bash
# Whole-process figures of the game against the smallest Qt widgets program, measured the same
# way in the same run under Xvfb: milliseconds from start until a window is shown, and peak
# memory (maximum resident set size from /usr/bin/time -v). The game's first window is the
# player dialog; the script presses Enter in it at once, so "table" adds that round trip.
# Usage: bench/startup_figures.sh [build-dir] [runs]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-5}

if [ -z "${LUNVEX_FIGURES_INNER:-}" ]; then
    LUNVEX_FIGURES_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Waits until a visible window's title matches, prints its id.
wait_window() {
    local id
    for _ in $(seq 1 20000); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
    done
    echo "no window $1" >&2
    return 1
}

peak_kb() { sed -n 's/.*Maximum resident set size (kbytes): //p' "$1"; }

stop() {
    local child
    child=$(pgrep -P "$1")
    kill -TERM "$child"
    wait "$1" || true
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

for run in $(seq 1 "$runs"); do
    dist="$work/dist$run"
    cp -r "$build/dist" "$dist"

    start=$(now_ms)
    /usr/bin/time -v -o "$work/game$run.time" "$dist/Lunvex" 2>/dev/null &
    timer=$!
    dialog=$(wait_window '^Enter your name$')
    shown=$(now_ms)
    xdotool windowfocus --sync "$dialog" key Return
    wait_window '^Lunvex - ' >/dev/null
    table=$(now_ms)
    stop "$timer"
    echo "$(( shown - start )) $(( table - start )) $(peak_kb "$work/game$run.time")" >>"$work/game"

    start=$(now_ms)
    /usr/bin/time -v -o "$work/minimal$run.time" "$build/bench/minimal_window" 2>/dev/null &
    timer=$!
    wait_window '^Minimal window$' >/dev/null
    shown=$(now_ms)
    stop "$timer"
    echo "$(( shown - start )) $(peak_kb "$work/minimal$run.time")" >>"$work/minimal"
done

echo "Medians of $runs runs:"
printf '  Lunvex:         first window (player dialog) %4d ms, table shown %4d ms, peak RSS %6d kB\n' \
    "$(cut -d' ' -f1 "$work/game" | median)" "$(cut -d' ' -f2 "$work/game" | median)" \
    "$(cut -d' ' -f3 "$work/game" | median)"
printf '  minimal Qt app: window shown                 %4d ms,                      peak RSS %6d kB\n' \
    "$(cut -d' ' -f1 "$work/minimal" | median)" "$(cut -d' ' -f2 "$work/minimal" | median)"
