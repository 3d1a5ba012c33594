#!/usr/bin/env bash
# Runs a test program with mounts of its own, as root of a user namespace where the system
# allows one (or as root itself), so that it may mount a small file system that no other
# program sees and that goes when it ends. Without one the program runs as it is, and its
# cases that need a mount skip themselves.
set -uo pipefail
if unshare --map-root-user --mount true 2>/dev/null; then
    exec unshare --map-root-user --mount "$@"
fi
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
    exec unshare --mount "$@"
fi
exec "$@"
