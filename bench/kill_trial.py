#!/usr/bin/env python3
"""Kill trial: the game killed in the middle of its saves, again and again, then started and
quit normally once. Counts torn or mixed files and leftovers, and compares the folder with the
one a run without kills leaves.

    bench/kill_trial.py DIST_DIR [--trials 200] [--seed 1] [--spread 0.004]

DIST_DIR is a distribution folder (build/dist). Each trial starts the game from a scratch copy
of it with a new player name in Lunvex.ini, so that the stop signal makes it save a new record
into Player.ini; a SIGKILL follows the SIGTERM after a random few milliseconds, landing before,
during or after the save. The game runs on the offscreen platform.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FILES = ["Lunvex", "Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP",
         "BRUSH1.BMP"]
RECORD_KEYS = [f"COMBO{n}" for n in range(10)] + [f"STATS{n}" for n in range(4)] + ["CHECKSUM"]


def catches_term(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("SigCgt:"):
                    return (int(line.split()[1], 16) >> (signal.SIGTERM - 1)) & 1 == 1
    except OSError:
        pass
    return False


def start(folder):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    game = subprocess.Popen([os.path.join(folder, "Lunvex")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while not catches_term(game.pid):
        if time.monotonic() > deadline or game.poll() is not None:
            raise SystemExit("the game did not start")
        time.sleep(0.005)
    return game


def set_player(folder, name):
    path = os.path.join(folder, "Lunvex.ini")
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    lines = [b"Player=" + name.encode() + (b"\r" if l.endswith(b"\r") else b"")
             if l.startswith(b"Player=") else l for l in lines]
    with open(path, "wb") as f:
        f.write(b"\n".join(lines))


def sections(path):
    """The sections of an INI file as (name, [keys]); None for a file that is not whole."""
    with open(path, "rb") as f:
        text = f.read()
    if text and not text.endswith(b"\n"):
        return None
    result = []
    for line in text.decode("latin-1").splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            result.append((line[1:-1], []))
        elif "=" in line and result:
            result[-1][1].append(line.split("=", 1)[0])
    return result


def record_fault(folder, names):
    """Why Player.ini is torn or mixed, or None when it holds whole records of names only."""
    path = os.path.join(folder, "Player.ini")
    if not os.path.exists(path):
        return None
    found = sections(path)
    if found is None:
        return "cut short"
    seen = [name for name, _ in found]
    if len(set(seen)) != len(seen):
        return "a record twice"
    for name, keys in found:
        if name not in names:
            return f"an unknown section {name}"
        if keys != RECORD_KEYS:
            return f"record {name} incomplete"
    return None


def settings_fault(folder, shipped_keys):
    found = sections(os.path.join(folder, "Lunvex.ini"))
    if found is None:
        return "cut short"
    keys = {name: set(k) for name, k in found}
    for name, wanted in shipped_keys.items():
        if not wanted <= keys.get(name, set()):
            return f"section {name} lost keys"
    return None


def listing(folder):
    return sorted(os.listdir(folder))


def leftovers(folder):
    return [name for name in os.listdir(folder) if name.startswith(".")]


def quit_normally(folder):
    game = start(folder)
    game.send_signal(signal.SIGTERM)
    game.wait(30)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("dist")
    parser.add_argument("--trials", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--spread", type=float, default=0.004,
                        help="longest wait between SIGTERM and SIGKILL, in seconds")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    scratch = tempfile.mkdtemp(prefix="lunvex-kill-")
    try:
        reference = os.path.join(scratch, "reference")
        folder = os.path.join(scratch, "killed")
        for target in (reference, folder):
            os.mkdir(target)
            for name in FILES:
                shutil.copy2(os.path.join(args.dist, name), target)
        shipped = {name: set(keys) for name, keys in sections(os.path.join(folder, "Lunvex.ini"))}

        # A run without kills: one start with a new player, one more with the last one.
        set_player(reference, "P0")
        quit_normally(reference)
        quit_normally(reference)
        expected = listing(reference)

        names, torn, during, hits = set(), 0, 0, []
        for trial in range(args.trials):
            name = f"P{trial}"
            set_player(folder, name)
            names.add(name)
            game = start(folder)
            game.send_signal(signal.SIGTERM)
            time.sleep(rng.uniform(0, args.spread))
            if game.poll() is None:
                game.send_signal(signal.SIGKILL)
                during += 1
            game.wait(30)
            fault = record_fault(folder, names) or settings_fault(folder, shipped)
            if fault:
                torn += 1
                hits.append(f"trial {trial}: {fault}")
        left_before = leftovers(folder)
        player_file = os.path.join(folder, "Player.ini")
        saved = len(sections(player_file) or []) if os.path.exists(player_file) else 0

        set_player(folder, "P0")
        quit_normally(folder)
        fault = record_fault(folder, names) or settings_fault(folder, shipped)
        torn += fault is not None
        left_after = leftovers(folder)
        same = listing(folder) == expected

        print(f"trials: {args.trials}, killed while running: {during}, "
              f"records saved before the kill: {saved}")
        print(f"torn or mixed files: {torn}")
        for line in hits[:10]:
            print("  " + line)
        print(f"leftovers after the kills: {len(left_before)}")
        print(f"leftovers after one normal start and quit: {len(left_after)}")
        print(f"folder as a run without kills leaves: {'yes' if same else 'no'}")
        if not same:
            print(f"  expected {expected}\n  found    {listing(folder)[:12]} ...")
        return 0 if torn == 0 and not left_after and same else 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
