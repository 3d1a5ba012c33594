#!/usr/bin/env bash
# The evaluator, odds and three-deal benchmarks of this tree against an older commit, built side
# by side in a scratch folder beside the build folder from that commit's rules and this tree's
# benchmark sources, and run in turns in the same run; then the whole lvodds analysis of both
# decks as whole processes (wall time and peak memory from /usr/bin/time, lvodds' own default
# threads). The three-deal benchmark runs its first holds of one hand on one core, and the
# median hand counts as a figure of its own; its whole-game sample takes minutes on every core
# and runs only where THREE_DEAL_FILTER asks for it. Prints each figure's median in both and
# the older figure over this tree's.
# Usage: bench/compare_with_commit.sh [commit] [build-dir] [rounds]
set -euo pipefail

cd "$(dirname "$0")/.."
base=${1:-695073a}
build=$(realpath -m "${2:-build}")
rounds=${3:-3}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target evaluator_bench odds_bench three_deal_bench lvodds >/dev/null

scratch=$(realpath -m "$build/../$(basename "$build")-vs-$base")
rm -rf "$scratch"
mkdir -p "$scratch"
cleanup() {
    git worktree remove --force "$scratch/src" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
git worktree add --detach "$scratch/src" "$base" >/dev/null 2>&1
cp bench/evaluator_bench.cpp bench/odds_bench.cpp bench/three_deal_bench.cpp "$scratch/src/bench/"
# The benchmark sources name headers from the project root, as older trees may not.
cmake -S "$scratch/src" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-I$scratch/src -I$scratch/src/rules" >/dev/null
cmake --build "$scratch/build" --target evaluator_bench odds_bench three_deal_bench lvodds >/dev/null

results="$scratch/results.csv"
run() { # tree benchmark [arguments]
    local tree=$1 bench=$2
    shift 2
    "$bench" --benchmark_format=csv --benchmark_repetitions=3 "$@" 2>/dev/null |
        awk -F, -v tree="$tree" '
            NR == 1 { for (i = 1; i <= NF; i++) if ($i == "\"median_ms\"") medianAt = i; next }
            $1 ~ /^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ {
                gsub(/"/, "", $1); ms = $3
                if ($5 == "s") ms *= 1000; if ($5 == "us") ms /= 1000; if ($5 == "ns") ms /= 1e6
                print tree "," $1 "," ms
                if (medianAt && $medianAt != "") print tree "," $1 " median hand," $medianAt }' >>"$results"
}
whole() { # tree dist-dir name args...
    local tree=$1 dist=$2 name=$3
    shift 3
    /usr/bin/time -o "$scratch/time" -f "%e %M" "$dist/lvodds" "$@" >/dev/null 2>&1
    read -r seconds kb <"$scratch/time"
    echo "$tree,lvodds $name wall time,$(awk -v s="$seconds" 'BEGIN { print s * 1000 }')" >>"$results"
    echo "$tree,lvodds $name peak kB,$kb" >>"$results"
}
for _ in $(seq 1 "$rounds"); do
    for bench in evaluator_bench odds_bench; do
        run old "$scratch/build/bench/$bench"
        run new "$build/bench/$bench"
    done
    for tree in old new; do
        dir=$scratch/build
        [ "$tree" = new ] && dir=$build
        run "$tree" "$dir/bench/three_deal_bench" --benchmark_filter=HoldAgain
        # A thousand hands make one figure; once a round is enough.
        run "$tree" "$dir/bench/three_deal_bench" --benchmark_filter="${THREE_DEAL_FILTER:-FirstHolds}" \
            --benchmark_repetitions=1
    done
    for _ in 1 2 3; do
        for deck in 52 53; do
            args=()
            [ "$deck" = 53 ] && args=(--joker)
            whole old "$scratch/build/dist" "$deck" "${args[@]}"
            whole new "$build/dist" "$deck" "${args[@]}"
        done
    done
done

echo "Medians of $((rounds * 3)) runs each, $base against this tree (older / this tree):"
awk -F, '
    { key = $2 SUBSEP $1; n[key]++; t[key, n[key]] = $3; names[$2] = 1 }
    function median(key,   i, j, m, a, tmp) {
        m = n[key]
        for (i = 1; i <= m; i++) a[i] = t[key, i]
        for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { tmp = a[i]; a[i] = a[j]; a[j] = tmp }
        return a[int((m + 1) / 2)]
    }
    END {
        for (name in names) {
            o = median(name SUBSEP "old"); w = median(name SUBSEP "new")
            unit = name ~ /kB$/ ? "kB" : o < 1 ? "us" : "ms"; f = o < 1 && unit != "kB" ? 1000 : 1
            printf "  %-32s %10.3f %s %10.3f %s  %6.2fx\n", name, o * f, unit, w * f, unit, o / w
        }
    }' "$results" | sort
