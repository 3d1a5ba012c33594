#!/usr/bin/env bash
# Builds the Debian package in a build folder (default: build), lists it, runs lintian on it,
# and starts the game from the package's files extracted into a scratch root, as an
# unprivileged user with a scratch home, up to its player dialog; then ends it as a session's
# end does and checks that its settings and records stand in that home's XDG folders.
# Runs as root, which it needs to make the user.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
user=lunvex-tester

bash scripts/deps.sh lintian xvfb xauth xdotool
BUILD_DIR="$dir" bash scripts/build.sh
(cd "$dir" && rm -f lunvex_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/lunvex_*_"$(dpkg --print-architecture)".deb)
echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
lintian --fail-on error "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
dpkg-deb -x "$deb" "$scratch/root"
bash tests/support/as_unprivileged.sh --create "$scratch"
mkdir "$scratch/home"
chown "$user" "$scratch/home"

cat > "$scratch/start.sh" <<'INNER'
set -euo pipefail
export XDG_RUNTIME_DIR=$HOME/.runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$1" & game=$!
xdotool search --sync --onlyvisible --name '^Enter your name$' >/dev/null
kill -TERM "$game"
wait "$game"
INNER
echo "== the packaged game, started and ended under Xvfb"
su "$user" -s /bin/bash -c "cd '$scratch/home' && env -i PATH=/usr/bin:/bin HOME='$scratch/home' \
    timeout 60 xvfb-run -a bash '$scratch/start.sh' '$scratch/root/usr/games/lunvex'"

for file in .config/lunvex/Lunvex.ini .local/share/lunvex/Player.ini; do
    [ -s "$scratch/home/$file" ] || { echo "missing in the scratch home: $file"; exit 1; }
    echo "$file:"
    sed 's/^/    /' "$scratch/home/$file"
done
echo "== the packaged game kept its files in the player's home"
