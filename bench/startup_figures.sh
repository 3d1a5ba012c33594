#!/usr/bin/env bash
# Whole-process figures of the game against the smallest Qt widgets program, and against the
# smallest one that shows a caption, a name field and a button in the game's faces (what text
# alone costs), measured the same way in the same run under Xvfb, and their ratios:
#   first window: milliseconds from start until the first window is mapped (the game's player
#     dialog, a yardstick's only window);
#   table: milliseconds from start until the game's table is mapped after Enter in the player
#     dialog, against a yardstick's window mapped and then sent the same Enter through the
#     same focus and key, so that both figures hold the script's own round trip;
#   peak memory: maximum resident set size (/usr/bin/time -v) over the whole run: the game
#     plays one hand (New, Bet, Deal, Deal, Collect) and is quit with Quit and the
#     confirmation's OK; a yardstick is ended by SIGTERM.
# A window's mapping is timed when the X server reports it (xev on the root window), so the
# figures do not depend on how often the script looks. Needs xvfb, xdotool and x11-utils.
# Usage: bench/startup_figures.sh [build-dir] [runs]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-7}

if [ -z "${LUNVEX_FIGURES_INNER:-}" ]; then
    LUNVEX_FIGURES_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
watcher=
trap '[ -n "$watcher" ] && kill "$watcher" 2>/dev/null; rm -rf "$work"' EXIT

now_us() { echo "${EPOCHREALTIME/./}"; }

# Every mapping of a top-level window, as "microseconds window-id" lines in $work/maps.
stdbuf -oL xev -root -event substructure > >(
    mapped=
    while read -r line; do
        case $line in
            MapNotify*) mapped=1 ;;
            *", window 0x"*)
                if [ -n "$mapped" ]; then
                    window=${line#*, window }
                    echo "$(now_us) ${window%%,*}"
                    mapped=
                fi
                ;;
        esac
    done >"$work/maps"
) 2>/dev/null &
watcher=$!
until [ -e "$work/maps" ]; do sleep 0.01; done
sleep 0.2

# Waits for the n-th mapping since the watch began; prints its time and window id.
nth_map() {
    local lines
    for _ in $(seq 1 30000); do
        mapfile -t lines <"$work/maps"
        if [ "${#lines[@]}" -ge "$1" ]; then echo "${lines[$1 - 1]}"; return 0; fi
        sleep 0.001
    done
    echo "no window mapped" >&2
    return 1
}

map_count() {
    local lines
    mapfile -t lines <"$work/maps"
    echo "${#lines[@]}"
}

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

# The program under /usr/bin/time: the only child of the timer.
program_of() { pgrep -P "$1"; }

# One hand and a confirmed Quit; the card pauses run with input held back, so each deal waits.
# A win is only counted as a hand once collected; Collect is disabled after a loss.
play_hand_and_quit() {
    xdotool windowfocus --sync "$1" key n e d
    sleep 1
    xdotool key d
    sleep 1
    xdotool key c q
    xdotool windowfocus --sync "$(wait_window '^Confirm$')" key Return
}

ms_since() { echo $(( ($1 - $2) / 1000 )); }

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# One run of a yardstick program of bench/: its window mapped, the same Enter, SIGTERM.
yardstick() {
    local seen start timer shown window answered
    seen=$(map_count)
    start=$(now_us)
    /usr/bin/time -v -o "$work/$1$2.time" "$build/bench/$1" 2>/dev/null &
    timer=$!
    read -r shown window < <(nth_map $(( seen + 1 )))
    xdotool windowfocus --sync "$((window))" key Return
    answered=$(now_us)
    kill -TERM "$(program_of "$timer")"
    wait "$timer" || true
    echo "$(ms_since "$shown" "$start") $(ms_since "$answered" "$start")" \
        "$(peak_kb "$work/$1$2.time")" >>"$work/$1"
}

for run in $(seq 1 "$runs"); do
    dist="$work/dist$run"
    cp -r "$build/dist" "$dist"

    seen=$(map_count)
    start=$(now_us)
    /usr/bin/time -v -o "$work/game$run.time" "$dist/Lunvex" 2>/dev/null &
    timer=$!
    read -r shown dialog < <(nth_map $(( seen + 1 )))
    xdotool windowfocus --sync "$((dialog))" key Return
    read -r table window < <(nth_map $(( seen + 2 )))
    play_hand_and_quit "$((window))"
    wait "$timer"
    if ! grep -q "^STATS1=1\s*\$" "$dist/Player.ini"; then
        echo "run $run: the game did not record one hand" >&2
        exit 1
    fi
    echo "$(ms_since "$shown" "$start") $(ms_since "$table" "$start")" \
        "$(peak_kb "$work/game$run.time")" >>"$work/game"

    yardstick minimal_window "$run"
    yardstick minimal_text_window "$run"
done

medians() {
    local column
    for column in 1 2 3; do
        cut -d' ' -f"$column" "$work/$1" | median
    done | paste -sd' '
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

read -r -a game < <(medians game)
echo "Medians of $runs runs:"
printf '  Lunvex:              player dialog %4d ms, table shown after Enter %4d ms, peak RSS %6d kB\n' \
    "${game[@]}"
for program in minimal_window minimal_text_window; do
    read -r -a yard < <(medians "$program")
    printf '  %-20s window shown  %4d ms, same Enter answered     %4d ms, peak RSS %6d kB\n' \
        "$program:" "${yard[@]}"
    printf '    ratios to it:      first window %sx, table %sx, peak memory %sx\n' \
        "$(ratio "${game[0]}" "${yard[0]}")" "$(ratio "${game[1]}" "${yard[1]}")" \
        "$(ratio "${game[2]}" "${yard[2]}")"
done
