#!/usr/bin/env python3
"""Start-up figures of the client.

1. The installed app's start (build/app/market-client: its own main, command line, single-instance claim
   and preference store) to its first frame, against a bare Qt Quick Controls window with one text, in
   two conditions: no session bus, and a session bus of its own with gnome-keyring unlocked, as on a
   member's desktop. The member is signed in: their token is in the keyring where there is one, in the
   preferences file otherwise. Fresh processes, the app and the window alternating, median of N each,
   from the process's launch to its first frame (marked from outside by first_frame_probe, preloaded
   into both), as ratios from one run; and the same starts counted in instructions (callgrind), which do
   not move with the machine's load.
2. Peak memory (maximum resident set) of market-client showing the home screen of a signed-in
   member, read from /usr/bin/time -v, with the bare window's peak for comparison.

usage: bench/shell/startup.py BUILD_DIR [N]
SKIP_CALLGRIND=1 leaves out the instruction counts; CALLGRIND_DIR=FOLDER keeps callgrind's profiles there
(callgrind_annotate FOLDER/app-bus.callgrind), for looking into where the instructions go.
"""
import contextlib, json, os, re, shutil, statistics, subprocess, sys, tempfile, time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
n = int(sys.argv[2]) if len(sys.argv) > 2 else 15
root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
probe = os.path.join(build, "bench", "shell", "shell_first_frame")
marker = os.path.join(build, "bench", "shell", "libfirst_frame_probe.so")
client = os.path.join(build, "app", "market-client")
# Nothing answers there: nothing before the first frame may need the server.
no_server = "http://127.0.0.1:9"
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_QUICK_CONTROLS_STYLE="Material")
# A desktop named here would steer QtKeychain away from the secret service (to KWallet on KDE).
for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
             "KDE_SESSION_VERSION", "DBUS_SESSION_BUS_ADDRESS", "LD_PRELOAD"):
    env.pop(name, None)

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def signed_in_store(config):
    """A signed-in agent's preferences as sign-in leaves them, in the file (a first start moves the token
    to the keyring when one answers)."""
    store = os.path.join(config, "market-client", "market-client")
    os.makedirs(store, mode=0o700, exist_ok=True)
    path = os.path.join(store, "preferences.json")
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as f:
        json.dump({"api_token": "1|benchsignedinmember&&ab12c", "id": "2", "name": "Jose Reyes",
                   "image": "null", "user_type": "Agent"}, f)
    return path


@contextlib.contextmanager
def desktop(with_bus):
    """A throw-away home for one condition: its own configuration, runtime folder and, with_bus, a
    session bus that activates nothing beside an unlocked gnome-keyring (as the keyring tests run)."""
    home = tempfile.mkdtemp(prefix="market-start.")
    processes = []
    try:
        run = os.path.join(home, "run")
        os.mkdir(run, 0o700)
        e = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                 XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                 XDG_RUNTIME_DIR=run)
        if with_bus:
            bus_dir = os.path.join(home, "bus")
            os.mkdir(bus_dir, 0o700)
            with open(os.path.join(bus_dir, "session.conf"), "w") as f:
                f.write(BUS_CONFIG.format(dir=bus_dir))
            daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + os.path.join(bus_dir, "session.conf"),
                                       "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, text=True)
            processes.append(daemon)
            e["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().strip()
            keyring = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                                       env=e, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            processes.append(keyring)
            keyring.stdin.write(b"market")
            keyring.stdin.close()
            for _ in range(200):
                owned = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                        "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                        "string:org.freedesktop.secrets"], env=e, capture_output=True, text=True)
                if "true" in owned.stdout:
                    break
                time.sleep(0.05)
            else:
                sys.exit("gnome-keyring-daemon did not come on the bus")
        else:
            e["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/market-client-bench-bus"
        yield e
    finally:
        for p in reversed(processes):
            p.terminate()
            p.wait()
        shutil.rmtree(home, ignore_errors=True)


def app_command():
    return [client, "--server", no_server]


def controls_command():
    return [probe, "controls"]


def launch_to_first_frame(command, e):
    """Milliseconds from launching the process to its first frame."""
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, env=dict(e, LD_PRELOAD=marker), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    framed = None
    for line in proc.stderr:
        if line.startswith("first-frame "):
            framed = (int(line.split()[1]) - start) / 1e6
    proc.wait(timeout=60)
    if framed is None:
        sys.exit(f"{command[0]} showed no frame")
    return framed


def instructions(command, e, name):
    """Instructions the process runs from its launch to its first frame, every thread counted."""
    out = os.path.join(os.environ["CALLGRIND_DIR"], name) if os.environ.get("CALLGRIND_DIR") else "/dev/null"
    res = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
                         env=dict(e, LD_PRELOAD=marker, FIRST_FRAME_QUICK_EXIT="1"), capture_output=True,
                         text=True, timeout=600)
    m = re.search(r"Collected : (\d+)", res.stderr)
    if not m:
        sys.exit(f"callgrind counted nothing for {command[0]}:\n{res.stderr[-2000:]}")
    return int(m.group(1))


conditions = (("no session bus", False),
              ("a session bus with an unlocked keyring", True))
with_callgrind = not os.environ.get("SKIP_CALLGRIND") and shutil.which("valgrind")
for label, with_bus in conditions:
    with desktop(with_bus) as e:
        prefs = signed_in_store(e["XDG_CONFIG_HOME"])
        # The first start takes the token into the keyring, where a member's later starts find it; it also
        # warms the file cache for both programs.
        launch_to_first_frame(app_command(), e)
        launch_to_first_frame(controls_command(), e)
        in_file = "api_token" in json.load(open(prefs))
        if with_bus and in_file:
            sys.exit("the token stayed in the preferences file: the keyring did not take it")
        runs = {"app": [], "controls": []}
        for _ in range(n):
            runs["app"].append(launch_to_first_frame(app_command(), e))
            runs["controls"].append(launch_to_first_frame(controls_command(), e))
        app, controls = (statistics.median(runs[k]) for k in ("app", "controls"))
        print(f"{label}: launch to first frame (median of {n}): app {app:.1f} ms, Controls window with a text "
              f"{controls:.1f} ms; app/controls {app / controls:.2f}x")
        if with_callgrind:
            tag = "bus" if with_bus else "no-bus"
            app_i = instructions(app_command(), e, f"app-{tag}.callgrind")
            controls_i = instructions(controls_command(), e, f"controls-{tag}.callgrind")
            print(f"{label}: instructions to first frame (callgrind): app {app_i / 1e6:.1f} M, Controls window "
                  f"{controls_i / 1e6:.1f} M; app/controls {app_i / controls_i:.2f}x")
        sys.stdout.flush()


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
    import urllib.parse, urllib.request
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
