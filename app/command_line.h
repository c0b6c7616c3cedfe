#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/app_config.h"

// What the command line asks of this run. Reading it needs no application object and prints nothing,
// so that --help, --version and a mistyped option end the run before the window system is touched.
struct CommandLine {
    app_config::Addresses addresses;  // the compiled-in ones with the address options applied
    QString screenshot;               // write a PNG of the window here, then quit
    int screenshotDelayMs = 1500;

    // Set when the run ends here: the text to print (on standard error when the status is not 0).
    std::optional<int> exitStatus;
    QString message;
};

// `arguments` as the process got them, program name first. Qt's own window-system options (-platform,
// -display, -name, …) are accepted and left for the application object.
CommandLine parseCommandLine(const QStringList &arguments);
