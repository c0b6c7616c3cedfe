#!/usr/bin/env python3
"""check-translations on a small tree: clean as made, and failing, naming the fault, on each fault
planted in it (one at a time)."""
import pathlib
import subprocess
import sys
import tempfile

CHECK, LUPDATE = sys.argv[1], sys.argv[2]

VIEW = ('import QtQuick\nItem {\n    property string title: qsTr("Chat")\n'
        '    Text { text: kind === "plain" ? qsTr("Send") : ""; color: "#FFFFFF" }\n'
        '    Text { text: Icons.close }\n'
        '    property color tint: dark ? Theme.hint : "transparent"\n}\n')  # a name in a ternary is no binding
CODE = ('#include <QCoreApplication>\nQString sent() { return QCoreApplication::translate("messaging", "Not sent"); }\n')
TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<context>
    <name>View</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ipadala</translation>
    </message>
</context>
<context>
    <name>messaging</name>
    <message>
        <source>Not sent</source>
        <translation>Hindi naipadala</translation>
    </message>
</context>
</TS>
"""

# (what is planted, file, (old, new) in it, what the fault report must name)
PLANTS = [
    ("a view's text written bare", "src/ui/qml/View.qml", ('qsTr("Chat")', '"Chat"'), 'View.qml:3: "Chat"'),
    ("a bare text in a ternary", "src/ui/qml/View.qml", ('qsTr("Send")', '"Send"'), 'View.qml:4: "Send"'),
    ("a new text the file lacks", "src/ui/qml/View.qml", ('qsTr("Chat")', 'qsTr("Wallet")'), '"Wallet" has no'),
    ("a translation left unfinished", "translations/app_fil.ts",
     ("<translation>Ipadala</translation>", '<translation type="unfinished"></translation>'), '"Send" has no'),
    ("a C++ text the file lacks", "src/ui/texts.cpp", ('"Not sent"', '"Not saved"'), '"Not saved" has no'),
    ("a text gone from the sources", "src/ui/texts.cpp",
     ('QString sent() { return QCoreApplication::translate("messaging", "Not sent"); }', ''), "not as lupdate makes"),
]


def make(root):
    for name, text in {"src/ui/qml/View.qml": VIEW, "src/ui/texts.cpp": CODE, "translations/app_fil.ts": TS}.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run(root):
    result = subprocess.run([sys.executable, CHECK, str(root), LUPDATE], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


failures = []
with tempfile.TemporaryDirectory() as work:
    clean = pathlib.Path(work) / "clean"
    make(clean)
    # The file as lupdate itself writes it, so that only a planted fault changes it.
    subprocess.run([LUPDATE, "-locations", "none", "-no-obsolete", str(clean / "src"), "-ts",
                    str(clean / "translations/app_fil.ts")], capture_output=True, check=True)
    status, report = run(clean)
    if status != 0:
        failures.append(f"the clean tree fails:\n{report}")
    for index, (what, name, (old, new), expected) in enumerate(PLANTS):
        root = pathlib.Path(work) / f"plant{index}"
        make(root)
        (root / "translations/app_fil.ts").write_text((clean / "translations/app_fil.ts").read_text(encoding="utf-8"),
                                                      encoding="utf-8")
        path = root / name
        text = path.read_text(encoding="utf-8")
        if old not in text:
            failures.append(f"{what}: the tree has no {old!r} to change")
            continue
        path.write_text(text.replace(old, new, 1), encoding="utf-8")
        status, report = run(root)
        if status == 0 or expected not in report:
            failures.append(f"{what}: expected a failure naming {expected!r}, got status {status}:\n{report}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
