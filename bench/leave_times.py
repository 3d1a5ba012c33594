#!/usr/bin/env python3
"""How long the game takes to end when it is left: a SIGTERM during a long card pause, and Quit
confirmed while the return analysis still runs. Run under an X server without a window manager
(xvfb-run); keys are sent with xdotool.

    xvfb-run -a bench/leave_times.py DIST_DIR [--runs 5]

Prints the median of each, in seconds, measured from the signal or the confirming key to the
end of the process, and a yardstick of the same run: the time from start to the player dialog.
Then counts the runs in which a new game's credits were saved when SIGINT or SIGHUP ended it.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FILES = ["Lunvex", "Lunvex.ini", "CARDS1.BMP", "LETTERS.BMP", "LETTERS1.BMP", "BRUSH.BMP",
         "BRUSH1.BMP"]


def window(title):
    # Polled here: xdotool's own --sync looks only every half second.
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.005)
    raise SystemExit(f"no window {title}")


def keys(title, *names):
    target = window(title)
    subprocess.run(["xdotool", "windowfocus", "--sync", target], timeout=30)
    for name in names:
        subprocess.run(["xdotool", "key", name], timeout=30)


def folder_with(dist, settings):
    folder = tempfile.mkdtemp(prefix="lunvex-leave-")
    for name in FILES:
        shutil.copy2(os.path.join(dist, name), folder)
    with open(os.path.join(folder, "Lunvex.ini"), "w") as f:
        f.write(settings)
    return folder


def ended(game):
    game.wait(120)
    return time.monotonic()


def term_in_card_pause(dist):
    folder = folder_with(dist, "[Lunvex]\nXDelayFlag=1\nXDelayTime=3000\n[Options]\nPlayer=BOB\n")
    game = subprocess.Popen([os.path.join(folder, "Lunvex")])
    keys("Enter your name", "Return")
    keys("Lunvex - BOB", "n", "e", "d")
    time.sleep(0.5)
    sent = time.monotonic()
    game.send_signal(signal.SIGTERM)
    took = ended(game) - sent
    shutil.rmtree(folder)
    return took


def quit_during_analysis(dist):
    folder = folder_with(dist, "[Options]\nPlayer=BOB\nOpt1=1\n")
    game = subprocess.Popen([os.path.join(folder, "Lunvex")])
    keys("Enter your name", "Return")
    keys("Lunvex - BOB", "q")
    window("Confirm")
    sent = time.monotonic()
    subprocess.run(["xdotool", "key", "Return"], timeout=30)
    took = ended(game) - sent
    shutil.rmtree(folder)
    return took


def start_to_dialog(dist):
    """The yardstick: from the start of the program to its player dialog on the screen."""
    folder = folder_with(dist, "[Options]\nPlayer=BOB\n")
    began = time.monotonic()
    game = subprocess.Popen([os.path.join(folder, "Lunvex")])
    window("Enter your name")
    took = time.monotonic() - began
    game.send_signal(signal.SIGTERM)
    game.wait(120)
    shutil.rmtree(folder)
    return took


def hand_kept_after(dist, stop):
    """Whether a new game's credits are in Player.ini after the signal stop."""
    folder = folder_with(dist, "[Options]\nPlayer=BOB\n")
    game = subprocess.Popen([os.path.join(folder, "Lunvex")])
    keys("Enter your name", "Return")
    keys("Lunvex - BOB", "n")
    time.sleep(0.2)
    game.send_signal(stop)
    ended(game)
    try:
        with open(os.path.join(folder, "Player.ini"), "rb") as f:
            kept = b"STATS2=10" in f.read()
    except OSError:
        kept = False
    shutil.rmtree(folder)
    return kept


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("dist")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    for what, trial in (("yardstick, start to the player dialog", start_to_dialog),
                        ("SIGTERM during a 3 s card pause", term_in_card_pause),
                        ("Quit confirmed while the analysis runs", quit_during_analysis)):
        times = [trial(args.dist) for _ in range(args.runs)]
        print(f"{what}: median {statistics.median(times):.3f} s, "
              f"longest {max(times):.3f} s over {args.runs} runs")
    for name, stop in (("SIGINT", signal.SIGINT), ("SIGHUP", signal.SIGHUP)):
        kept = sum(hand_kept_after(args.dist, stop) for _ in range(args.runs))
        print(f"{name} after a new game: credits kept {kept} of {args.runs}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
