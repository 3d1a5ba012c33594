#!/usr/bin/env bash
# lvodds and its checkpoint file: a file it cannot prove whole is refused with status 2 and its
# line named, before any figure; a link or a FIFO in the file's place or its new file's is
# neither followed nor waited on; a second run is kept off a checkpoint in use; and a run with
# nothing left to do, or more threads than parts, ends at once, every time.
# Usage: lvodds_checkpoint_test.sh LVODDS
set -uo pipefail
lvodds=$1
dir=$(mktemp -d "${LUNVEX_TEST_TMP:-/tmp}/lvodds-checkpoint-XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
cd "$dir" || exit 1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# refused WHAT ARGS...: lvodds ARGS ends with status 2, prints no figure and says WHAT.
refused() {
    local what=$1
    shift
    timeout 30 "$lvodds" "$@" >out 2>err
    local status=$?
    [ "$status" -eq 2 ] || fail "status $status for $*: $(cat err)"
    [ ! -s out ] || fail "a figure for $*: $(cat out)"
    grep -qF -- "$what" err || fail "no \"$what\" for $*: $(cat err)"
}

# The checkpoint of two parts that every case below starts from.
timeout 300 "$lvodds" --three-deals --parts 40-41 --jobs 2 --checkpoint good >want 2>/dev/null ||
    fail "the first run failed"
grep -q '^Sums: ' want || fail "the first run printed no sums"
run=(--three-deals --parts 40-42 --jobs 4 --checkpoint c)

# Cut at every byte of its last two lines (a part and the end): each cut names its line.
size=$(wc -c <good)
for ((length = size - $(tail -n 2 good | wc -c); length < size; length++)); do
    head -c "$length" good >c
    head -c "$length" good >cut
    line=$(($(tr -dc '\n' <cut | wc -c) + 1))
    refused "line $line" "${run[@]}"
    cmp -s c cut || fail "the file cut at $length bytes was changed"
done

# A line twice, a digit changed, another deck's run, an older lvodds' file.
sed '3p' good >c
refused "at line 4: part 41 comes again (first at line 3)" "${run[@]}"
part=$(sed -n 3p good)
digit=${part:10:1}
{
    head -n 2 good
    echo "${part:0:10}$(((digit + 1) % 10))${part:11}"
    tail -n +4 good
} >c
refused "damaged at line 3: the line does not match its check" "${run[@]}"
cp good c
refused "belongs to another game (line 1)" "${run[@]}" --joker
printf 'lvodds three-deal checkpoint 1\ndeck 52\npays 0 1 2 3 5 7 10 30 40 50\n' >c
refused "was written by an earlier lvodds" "${run[@]}"

# A link and a FIFO in the checkpoint's place and its lock's: nothing read, written or waited on.
cp good decoy
for place in c c.lock; do
    rm -f c c.lock
    ln -s decoy "$place"
    refused "symbolic link" "${run[@]}"
    [ -L "$place" ] || fail "the link at $place was replaced"
    rm "$place"
    mkfifo "$place"
    refused "FIFO" "${run[@]}"
    [ -p "$place" ] || fail "the FIFO at $place was replaced"
    rm "$place"
done
cmp -s decoy good || fail "the file a link led to was changed"

# ... and in the new file's place: the run takes another name. Its process id is the shell's.
cp good c
bash -c 'ln -s decoy "c.new-$$-0" && mkfifo "c.new-$$-1" && exec timeout 30 "$0" "$@"' \
    "$lvodds" --three-deals --parts 40-41 --checkpoint c >out 2>err || fail "$(cat err)"
cmp -s out want || fail "a run beside a link and a FIFO printed other figures"
cmp -s c good || fail "the checkpoint was saved otherwise"
cmp -s decoy good || fail "the file a link led to was changed"
[ "$(find . -maxdepth 1 -name 'c.new-*' -type l | wc -l)" -eq 1 ] || fail "the link went"
[ "$(find . -maxdepth 1 -name 'c.new-*' -type p | wc -l)" -eq 1 ] || fail "the FIFO went"

if [ "$(id -u)" -ne 0 ]; then
    cp good c
    chmod a-w c
    refused "cannot be written" "${run[@]}"
    cmp -s c good && [ ! -w c ] || fail "a read-only checkpoint was replaced"
    mkdir locked
    cp good locked/c
    chmod a-w locked
    refused "cannot be" "${run[@]/#c/locked/c}"
    refused "cannot be" "${run[@]/#c/locked/new}"
    [ "$(ls locked)" = c ] || fail "a file was made in a folder that cannot be written"
fi

# Two runs on one checkpoint: the second is refused while the first, one part on more threads
# than parts, holds it; the first ends with its figures.
rm -f two
timeout 300 "$lvodds" --three-deals --parts 42-42 --jobs 15 --checkpoint two >first 2>/dev/null &
first=$!
for ((i = 0; i < 3000; i++)); do
    [ -e two ] && break
    sleep 0.01
done
refused "is in use by another run of lvodds" --three-deals --parts 42-42 --checkpoint two
wait "$first" || fail "the first of two runs failed"
grep -q "^Parts 42-42 of 4096: " first || fail "the first of two runs printed no figures"
[ ! -e two.lock ] || fail "the lock file was left behind"

# Nothing left to do, or one part, however many threads: every run ends within seconds.
for ((i = 0; i < 150; i++)); do
    timeout 10 "$lvodds" --three-deals --parts 40-41 --jobs 15 --checkpoint good >out 2>/dev/null ||
        fail "a run of a finished checkpoint never ended or failed (run $i)"
    cmp -s out want || fail "a run of a finished checkpoint printed other figures (run $i)"
    timeout 10 "$lvodds" --three-deals --parts 41-41 --jobs 256 --checkpoint good >out 2>/dev/null ||
        fail "a run of one part done never ended or failed (run $i)"
done
exit 0
