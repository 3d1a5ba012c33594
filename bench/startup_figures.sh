#!/usr/bin/env bash
# Whole-process figures of the game against the smallest Qt widgets program, measured the same
# way in the same run under Xvfb, and their ratios:
#   first window: milliseconds from start until the first window is shown (the game's player
#     dialog, the bare program's only window);
#   table: milliseconds from start until the game's table is shown after Enter in the player
#     dialog, against the bare program's window shown and then sent the same Enter through the
#     same focus, key and window search, so that both figures hold the script's own round trip;
#   peak memory: maximum resident set size (/usr/bin/time -v) over the whole run: the game
#     plays one hand (New, Bet, Deal, Deal, Collect) and is quit with Quit and the confirmation's OK;
#     the bare program is ended by SIGTERM.
# Usage: bench/startup_figures.sh [build-dir] [runs]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-7}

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

# Focuses the window, presses Enter in it, then waits until a window titled $2 is visible.
answer() {
    xdotool windowfocus --sync "$1" key Return
    wait_window "$2" >/dev/null
}

peak_kb() { sed -n 's/.*Maximum resident set size (kbytes): //p' "$1"; }

# The program under /usr/bin/time: the only child of the timer.
program_of() { pgrep -P "$1"; }

# One hand and a confirmed Quit; the card pauses run with input held back, so each deal waits.
# A win is only counted as a hand once collected; Collect is disabled after a loss.
play_hand_and_quit() {
    local table
    table=$(wait_window '^Lunvex - ')
    xdotool windowfocus --sync "$table" key n e d
    sleep 1
    xdotool key d
    sleep 1
    xdotool key c q
    xdotool windowfocus --sync "$(wait_window '^Confirm$')" key Return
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
    answer "$dialog" '^Lunvex - '
    table=$(now_ms)
    play_hand_and_quit
    wait "$timer"
    if ! grep -q "^STATS1=1\s*\$" "$dist/Player.ini"; then
        echo "run $run: the game did not record one hand" >&2
        exit 1
    fi
    echo "$(( shown - start )) $(( table - start )) $(peak_kb "$work/game$run.time")" >>"$work/game"

    start=$(now_ms)
    /usr/bin/time -v -o "$work/minimal$run.time" "$build/bench/minimal_window" 2>/dev/null &
    timer=$!
    window=$(wait_window '^Minimal window$')
    shown=$(now_ms)
    answer "$window" '^Minimal window$'
    answered=$(now_ms)
    kill -TERM "$(program_of "$timer")"
    wait "$timer" || true
    echo "$(( shown - start )) $(( answered - start )) $(peak_kb "$work/minimal$run.time")" \
        >>"$work/minimal"
done

for column in 1 2 3; do
    game[column]=$(cut -d' ' -f"$column" "$work/game" | median)
    minimal[column]=$(cut -d' ' -f"$column" "$work/minimal" | median)
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Medians of $runs runs:"
printf '  Lunvex:         player dialog %4d ms, table shown after Enter %4d ms, peak RSS %6d kB\n' \
    "${game[1]}" "${game[2]}" "${game[3]}"
printf '  minimal Qt app: window shown  %4d ms, same Enter answered     %4d ms, peak RSS %6d kB\n' \
    "${minimal[1]}" "${minimal[2]}" "${minimal[3]}"
printf '  ratios:         first window %sx, table %sx, peak memory %sx\n' \
    "$(ratio "${game[1]}" "${minimal[1]}")" "$(ratio "${game[2]}" "${minimal[2]}")" \
    "$(ratio "${game[3]}" "${minimal[3]}")"
