#!/usr/bin/env bash
# lvodds_mpi under mpirun with four processes on one machine adds up the same sums as lvodds'
# threads on the same parts of the three-deal game, its processes with no part end with the
# others, and a process's damaged checkpoint stops them all with status 2 before any figure.
# Usage: lvodds_mpi_test.sh MPIRUN LVODDS_MPI LVODDS
set -euo pipefail
mpirun=$1 mpi=$2 lvodds=$3
parts=1287-1288 # two parts for four processes
# Containers often forbid the cross-memory attach of Open MPI's shared-memory transport.
export OMPI_MCA_btl_vader_single_copy_mechanism=none
root=()
[ "$(id -u)" -eq 0 ] && root=(--allow-run-as-root)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$mpirun" "${root[@]}" --oversubscribe -np 4 "$mpi" --parts "$parts" --checkpoint "$out/c" \
    >"$out/mpi.txt" 2>"$out/mpi.err"
"$lvodds" --three-deals --parts "$parts" --jobs 2 >"$out/threads.txt" 2>/dev/null
grep -q '^Sums: ' "$out/threads.txt"
if ! diff "$out/threads.txt" "$out/mpi.txt"; then
    cat "$out/mpi.err"
    exit 1
fi
# Taken up again: nothing left to do. Then one process's file damaged.
"$mpirun" "${root[@]}" --oversubscribe -np 4 "$mpi" --parts "$parts" --checkpoint "$out/c" \
    >"$out/again.txt" 2>/dev/null
diff "$out/mpi.txt" "$out/again.txt"
sed -i -E '2s/^(part [0-9]+ )/\17/' "$out/c.1-of-4"
status=0
"$mpirun" "${root[@]}" --oversubscribe -np 4 "$mpi" --parts "$parts" --checkpoint "$out/c" \
    >"$out/damaged.txt" 2>"$out/damaged.err" || status=$?
[ "$status" -eq 2 ] && [ ! -s "$out/damaged.txt" ] && grep -q "damaged at line 2" "$out/damaged.err"
