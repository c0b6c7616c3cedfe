#!/usr/bin/env python3
"""check-layers on a small tree shaped like the app's: clean as made, and failing, naming the fault,
on each fault planted in it (one at a time)."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

# A shell composing two subsystems' pages, each subsystem over the shared views, and below them the
# platform, the records and the pure rules; every use declared and linked as the app does.
TREE = {
    "app/CMakeLists.txt": "target_link_libraries(market-client PRIVATE market_shell)\n",
    "app/main.cpp": '#include "shell/root.h"\n',
    "src/shell/CMakeLists.txt": "market_qml_library(market_shell URI Market.Shell LIBS market_accounts market_orders\n"
                                "                   market_ui IMPORTS Market.Ui Market.Accounts Market.Orders QtQuick)\n",
    "src/shell/root.h": '#include "accounts/pages.h"\n#include "orders/pages.h"\n',
    "src/shell/qml/MyApp.qml": "import QtQuick\nimport Market.Ui\nimport Market.Accounts\nItem {}\n",
    "src/accounts/CMakeLists.txt": "market_qml_library(market_accounts URI Market.Accounts LIBS market_ui market_platform\n"
                                   "                   IMPORTS Market.Ui QtQuick)\n",
    "src/accounts/pages.h": '#include "ui/navigator.h"\n#include "platform/my_prefs.h"\n',
    "src/accounts/qml/LoginScreen.qml": 'import QtQuick\nimport Market.Ui\n// "Market.Orders" in a comment\nItem {}\n',
    "src/orders/CMakeLists.txt": "market_qml_library(market_orders URI Market.Orders LIBS market_ui market_model\n"
                                 "                   IMPORTS Market.Ui QtQuick)\n",
    "src/orders/pages.h": '#include "ui/navigator.h"\n#include "model/order.h"\n',
    "src/orders/qml/OrderHub.qml": "import QtQuick\nimport Market.Ui\nimport Market.Orders\nItem {}\n",
    "src/ui/CMakeLists.txt": "market_qml_library(market_ui URI Market.Ui LIBS market_platform IMPORTS QtQuick)\n",
    "src/ui/navigator.h": '#include "platform/diagnostics.h"\n',
    "src/ui/qml/BrandPage.qml": "import QtQuick\nItem {}\n",
    "src/platform/CMakeLists.txt": "target_link_libraries(market_platform PUBLIC market_core)\n",
    "src/platform/my_prefs.h": '#include "core/fields.h"\n',
    "src/platform/diagnostics.h": '#include "platform/my_prefs.h"\n',
    "src/platform/push/CMakeLists.txt": "target_link_libraries(market_push PUBLIC market_platform market_socketio)\n",
    "src/platform/push/push.h": '#include "platform/socketio/client.h"\n#include "platform/my_prefs.h"\n',
    "src/platform/socketio/CMakeLists.txt": "target_link_libraries(market_socketio PUBLIC market_platform)\n",
    "src/platform/socketio/client.h": '#include "platform/diagnostics.h"\n',
    "src/model/CMakeLists.txt": "target_link_libraries(market_model PUBLIC market_core)\n",
    "src/model/order.h": '#include "core/fields.h"\n',
    "src/core/fields.h": "#include <string>\n",
}

# (what is planted, file, text appended, what the fault report must name)
PLANTS = [
    ("a subsystem's view imports another's module", "src/orders/qml/OrderHub.qml", "import Market.Accounts\n",
     "QML import: ", "orders -> accounts (sideways)"),
    ("a subsystem's view names another's module", "src/orders/qml/OrderHub.qml",
     'Item { property url u: Navigator.viewIn("Market.Accounts", "LoginScreen") }\n',
     "module named: ", "orders -> accounts (sideways)"),
    ("a subsystem's C++ includes another's header", "src/orders/pages.h", '#include "accounts/pages.h"\n',
     "C++ include: ", "orders -> accounts (sideways)"),
    ("a subsystem links another's library", "src/orders/CMakeLists.txt",
     "target_link_libraries(market_orders PRIVATE market_accounts)\n",
     "library linked: ", "orders -> accounts (sideways)"),
    ("a subsystem declares another's module", "src/orders/CMakeLists.txt",
     "market_qml_library(market_orders URI Market.Orders IMPORTS Market.Accounts)\n",
     "module declared: ", "orders -> accounts (sideways)"),
    ("the shared views include a subsystem", "src/ui/navigator.h", '#include "accounts/pages.h"\n',
     "C++ include: ", "ui -> accounts (upward)"),
    ("the platform includes the shared views", "src/platform/my_prefs.h", '#include "ui/navigator.h"\n',
     "C++ include: ", "platform -> ui (upward)"),
    ("the platform's own files include the push stream", "src/platform/diagnostics.h",
     '#include "platform/push/push.h"\n', "C++ include: ", "platform -> platform/push (upward)"),
    ("a record includes the platform", "src/model/order.h", '#include "platform/my_prefs.h"\n',
     "C++ include: ", "model -> platform (upward)"),
    ("a subsystem includes the shell", "src/accounts/pages.h", '#include "shell/root.h"\n',
     "C++ include: ", "accounts -> shell (upward)"),
    ("a view imports a module not declared", "src/accounts/qml/LoginScreen.qml", "import QtQuick.Controls\n",
     "undeclared or stale module: ", "imports QtQuick.Controls but does not declare it"),
    ("a module declared that nothing uses", "src/ui/CMakeLists.txt",
     "market_qml_library(market_ui URI Market.Ui IMPORTS QtQuick.Layouts)\n",
     "undeclared or stale module: ", "declares QtQuick.Layouts but neither imports it nor links it"),
    ("a header included from a library not linked", "src/accounts/pages.h", '#include "model/order.h"\n',
     "library not linked or unused: ", "accounts uses model but does not link it"),
    ("two files of the platform include each other", "src/platform/my_prefs.h", '#include "platform/diagnostics.h"\n',
     "C++ include circle: ", "platform/diagnostics <-> platform/my_prefs"),
    ("a library linked and not used", "src/model/CMakeLists.txt",
     "target_link_libraries(market_model PUBLIC market_platform)\n",
     "library not linked or unused: ", "model links platform but uses none of it"),
]


def make_tree(root, plant=None):
    for name, text in TREE.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text + (plant[1] if plant and plant[0] == name else ""))


def run(root):
    done = subprocess.run([sys.executable, CHECK, str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = pathlib.Path(scratch) / "clean"
        make_tree(clean)
        code, out = run(clean)
        if code != 0:
            failures.append(f"the clean tree fails:\n{out}")
        for index, (what, name, text, kind, edge) in enumerate(PLANTS):
            root = pathlib.Path(scratch) / f"plant{index}"
            make_tree(root, (name, text))
            code, out = run(root)
            named = any(line.startswith(kind) and edge in line for line in out.splitlines())
            if code != 1 or not named:
                failures.append(f"{what}: exit {code}, no \"{kind}... {edge}\" in:\n{out}")
    for failure in failures:
        print(failure)
    print(f"{len(PLANTS)} planted faults, {len(failures)} not caught as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
