#!/usr/bin/env bash
# Runs a test program as an unprivileged user, for tests of file modes (root ignores them).
#   as_unprivileged.sh --create DIR   as root: makes the user and lets it reach DIR (CI does this)
#   as_unprivileged.sh PROGRAM ARGS   as root with the user made: PROGRAM runs as that user, with
#                                     a scratch folder of its own as LUNVEX_TEST_TMP and HOME;
#                                     otherwise PROGRAM runs as it is (its permission cases skip
#                                     themselves when they find they run as root)
set -uo pipefail
user=lunvex-tester

if [ "${1:-}" = "--create" ]; then
    [ "$(id -u)" -eq 0 ] || exit 0
    id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
    # The user only needs to pass through the folders above the build, not to read them.
    dir=$(realpath "${2:-.}")
    while [ "$dir" != "/" ]; do
        [ -n "$(find "$dir" -maxdepth 0 -perm -o+x)" ] || chmod o+x "$dir"
        dir=$(dirname "$dir")
    done
    exit 0
fi

if [ "$(id -u)" -ne 0 ] || ! id "$user" >/dev/null 2>&1; then
    exec "$@"
fi
as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups)
if ! "${as_user[@]}" test -x "$1"; then
    echo "as_unprivileged: $user cannot reach $1; running as root" >&2
    exec "$@"
fi
scratch=$(mktemp -d "${LUNVEX_TEST_TMP:-/tmp}/as-user-XXXXXX")
mkdir -m 700 "$scratch/runtime"
chown -R "$user" "$scratch"
"${as_user[@]}" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME LUNVEX_TEST_TMP="$scratch" HOME="$scratch" \
    XDG_RUNTIME_DIR="$scratch/runtime" "$@"
status=$?
rm -rf "$scratch"
exit $status
