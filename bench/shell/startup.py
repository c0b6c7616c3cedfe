#!/usr/bin/env python3
"""Start-up figures of the client.

1. Cold start to the first frame of the root window, as a ratio to a bare Qt Quick window measured in
   the same run: fresh processes, alternating, median of N each. Both the time measured inside the
   process (main() to first frame) and the wall time from launching the process to its first frame
   and to its exit right after it are reported.
2. Peak memory (maximum resident set) of market-client showing the home screen of a signed-in
   member, read from /usr/bin/time -v, with the bare window's peak for comparison.

usage: bench/shell/startup.py BUILD_DIR [N]
"""
import os, re, statistics, subprocess, sys, time, tempfile

build = sys.argv[1] if len(sys.argv) > 1 else "build"
n = int(sys.argv[2]) if len(sys.argv) > 2 else 15
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
probe = os.path.join(build, "bench", "shell", "shell_first_frame")
client = os.path.join(build, "app", "market-client")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_QUICK_CONTROLS_STYLE="Material")

def one(mode):
    """Milliseconds: main() to first frame (inside), launch to first frame, launch to exit."""
    start = time.perf_counter()
    proc = subprocess.Popen([probe, mode], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    while line and not line[:1].isdigit():  # diagnostics of the store may come first
        line = proc.stdout.readline()
    framed = (time.perf_counter() - start) * 1000
    proc.wait(timeout=60)
    exited = (time.perf_counter() - start) * 1000
    return float(line), framed, exited

for mode in ("bare", "controls", "app"):  # warm the file cache once; every measured run is a fresh process
    one(mode)
runs = {"bare": [], "controls": [], "app": []}
for _ in range(n):
    for mode in ("bare", "controls", "app"):
        runs[mode].append(one(mode))
def medians(i):
    return {m: statistics.median(r[i] for r in runs[m]) for m in runs}
for label, m in (("main() to first frame", medians(0)), ("process launch to first frame", medians(1)),
                 ("process launch to exit at first frame", medians(2))):
    print(f"{label} (median of {n}): bare window {m['bare']:.1f} ms, Controls window with a text "
          f"{m['controls']:.1f} ms, app {m['app']:.1f} ms; app/bare {m['app'] / m['bare']:.2f}x, "
          f"app/controls {m['app'] / m['controls']:.2f}x")

def peak_kb(cmd, extra_env=None):
    res = subprocess.run(["/usr/bin/time", "-v"] + cmd, env=dict(env, **(extra_env or {})),
                         capture_output=True, text=True, timeout=120)
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", res.stderr)
    return int(m.group(1)) if m else None

log = tempfile.NamedTemporaryFile(delete=False)
server = subprocess.Popen(["node", os.path.join(root, "server", "src", "index.js"), "--port", "0", "--test-control"],
                          stdout=log, stderr=subprocess.STDOUT)
try:
    port = None
    for _ in range(100):
        m = re.search(rb"127\.0\.0\.1:(\d+)", open(log.name, "rb").read())
        if m:
            port = m.group(1).decode()
            break
        time.sleep(0.1)
    # A signed-in agent, as sign-in would have left the store: the app itself opens at home.
    import json, urllib.parse, urllib.request
    body = urllib.parse.urlencode({"email": "agent@demo.ph", "password": "demo1234", "device_id": "ab12c"}).encode()
    answer = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/api/v1/login", body))
    user = answer["data"]["user"] if "data" in answer else answer["user"]
    # The store lies in the configuration folder of the app's organisation and name (both "market-client").
    config = tempfile.mkdtemp()
    store = os.path.join(config, "market-client", "market-client")
    os.makedirs(store, mode=0o700)
    with open(os.open(os.path.join(store, "preferences.json"), os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
        json.dump({"api_token": f"{user['api_token']}&&ab12c", "id": str(user.get("id", "")),
                   "name": str(user.get("name", "")), "image": "null", "user_type": "Agent"}, f)
    def signed_in_requests():
        requests = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/__test/requests"))
        return [r for r in requests if str(r.get("authorization", "")).startswith("Bearer ")]
    before = len(signed_in_requests())
    shot = os.path.join(tempfile.mkdtemp(), "home.png")
    home = peak_kb([client, "--server", f"http://127.0.0.1:{port}", "--screenshot", shot,
                    "--screenshot-delay", "3000"], {"XDG_CONFIG_HOME": config})
    # A home that asked nothing with the member's token was not a signed-in home (the intro, say).
    if len(signed_in_requests()) == before:
        sys.exit("the app did not open at a signed-in home; no memory figure")
    bare = peak_kb([probe, "bare"])
    controls = peak_kb([probe, "controls"])
    print(f"peak memory at the home screen (agent, 3 s after start): {home / 1024:.1f} MiB "
          f"(to their first frame: bare Qt Quick window {bare / 1024:.1f} MiB, Controls window "
          f"{controls / 1024:.1f} MiB; home - Controls = {(home - controls) / 1024:.1f} MiB)")
finally:
    server.terminate()
    server.wait()
    os.unlink(log.name)
