#!/usr/bin/env bash
# Whole-process figures of lvodds --strategy for two deals (52 cards and 53 with the joker,
# the game's pay table and 9/6) against the yardstick of the same run: lvodds' perfect-play
# analysis of the same deck and pay table on one thread, which walks the same deals with the
# same tables. Each figure is the median of the runs' wall seconds on one core (taskset), with
# its ratio to the yardstick's; the peak memory (maximum resident set size) likewise.
# Usage: bench/strategy_figures.sh [build-dir] [runs]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-5}
lvodds="$build/dist/lvodds"

# "seconds kilobytes" of one run.
measure() {
    /usr/bin/time -f "%e %M" taskset -c 0 "$lvodds" "$@" 2>&1 >/dev/null | tail -1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

figures() {
    local times=() memories=()
    for _ in $(seq "$runs"); do
        read -r t m < <(measure "$@")
        times+=("$t")
        memories+=("$m")
    done
    echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${memories[@]}" | median)"
}

nine_six=(--pays 0 1 2 3 4 6 9 25 50 800)
printf '%-30s %9s %9s %7s %9s %7s\n' "" "yardstick" "seconds" "ratio" "peak kB" "ratio"
for deck in "" "--joker"; do
    for pays in game 9/6; do
        extra=()
        [ "$pays" = 9/6 ] && extra=("${nine_six[@]}")
        read -r yt ym < <(figures --jobs 1 $deck "${extra[@]}")
        read -r t m < <(figures --strategy $deck "${extra[@]}")
        printf '%-30s %9s %9s %7.1f %9s %7.1f\n' "--strategy ${deck:-52 cards}, $pays" "$yt" "$t" \
            "$(echo "$t / $yt" | bc -l)" "$m" "$(echo "$m / $ym" | bc -l)"
    done
done
