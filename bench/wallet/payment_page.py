#!/usr/bin/env python3
"""The first payment page: shown within 2.5 s, and memory back within 30 MiB of before 5 s after leaving.

Runs build/bench/wallet/payment_page_bench N times (fresh processes, each the first page of its run) and
prints the medians, and the worst case of each figure.

usage: bench/wallet/payment_page.py BUILD_DIR [N]
"""
import os, statistics, subprocess, sys

build = sys.argv[1] if len(sys.argv) > 1 else "build"
n = int(sys.argv[2]) if len(sys.argv) > 2 else 5
exe = os.path.join(build, "bench", "wallet", "payment_page_bench")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_QUICK_CONTROLS_STYLE="Material")
runs = []
for _ in range(n):
    out = subprocess.run([exe], env=env, capture_output=True, text=True, timeout=120)
    line = [l for l in out.stdout.splitlines() if l.startswith("first_page_ms")]
    if out.returncode != 0 or not line:
        sys.exit(f"payment_page_bench failed ({out.returncode}):\n{out.stderr[-2000:]}")
    f = line[0].split()
    runs.append({f[i]: float(f[i + 1]) for i in range(0, len(f), 2)})

def med(key):
    return statistics.median(r[key] for r in runs)

print(f"first payment page shown (median of {n}): {med('first_page_ms'):.0f} ms "
      f"(worst {max(r['first_page_ms'] for r in runs):.0f} ms; limit 2500 ms)")
for scope, label in (("rss", "app process, resident"), ("anon", "app process, anonymous (heap, stacks)"),
                     ("tree", "app with its web engine processes, resident sets summed"),
                     ("treepss", "app with its web engine processes, proportional sets summed"),
                     ("treeanon", "app with its web engine processes, anonymous, proportional")):
    back = [r[f"{scope}_after_5s"] - r[f"{scope}_before"] for r in runs]
    print(f"{label}: before {med(scope + '_before'):.1f} MiB, page open {med(scope + '_open'):.1f} MiB, "
          f"5 s after leaving {med(scope + '_after_5s'):.1f} MiB; after - before median "
          f"{statistics.median(back):.1f} MiB (worst {max(back):.1f}; limit 30 MiB)")
