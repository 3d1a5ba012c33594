#!/usr/bin/env bash
# lvodds_mpi under mpirun with four processes on one machine adds up the same sums as lvodds'
# threads on the same parts of the three-deal game.
# Usage: lvodds_mpi_test.sh MPIRUN LVODDS_MPI LVODDS
set -euo pipefail
mpirun=$1 mpi=$2 lvodds=$3
parts=1287-1288 # deals of four cards in one suit: pairs, flush draws, straights among them
# Containers often forbid the cross-memory attach of Open MPI's shared-memory transport.
export OMPI_MCA_btl_vader_single_copy_mechanism=none
root=()
[ "$(id -u)" -eq 0 ] && root=(--allow-run-as-root)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$mpirun" "${root[@]}" --oversubscribe -np 4 "$mpi" --parts "$parts" >"$out/mpi.txt" 2>"$out/mpi.err"
"$lvodds" --three-deals --parts "$parts" --jobs 2 >"$out/threads.txt" 2>/dev/null
grep -q '^Sums: ' "$out/threads.txt"
if ! diff "$out/threads.txt" "$out/mpi.txt"; then
    cat "$out/mpi.err"
    exit 1
fi
