"""Measures, under Wine, the time from launching numpl.exe to its painted window and
the time of a New command. Run by scripts/measure-timings.sh; not a test.
"""

import statistics
import time

import harness

RUNS = 10


def main():
    starts = []
    for _ in range(RUNS):
        t0 = time.monotonic()
        game = harness.Game()
        game.idle()  # the first paint has been handled
        starts.append(time.monotonic() - t0)
        game.shutdown()

    game = harness.Game()
    news = []
    for _ in range(RUNS):
        if game.status(0) != "[Edit]":
            game.command(harness.IDM_MODE)  # back to Edit, so New asks nothing
        t0 = time.monotonic()
        game.command(harness.IDM_NEW)
        news.append(time.monotonic() - t0)
    game.shutdown()

    def line(name, values):
        ms = [v * 1000 for v in values]
        print("%-40s median %6.0f ms   max %6.0f ms   (%d runs)" % (name, statistics.median(ms), max(ms), len(ms)))

    line("launch to painted window", starts)
    line("New command (generate, rate, count)", news)


if __name__ == "__main__":
    main()
