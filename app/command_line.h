#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of this run. Addresses are applied to app_config by apply().
struct CommandLine {
    QString screenshot;  // write a PNG of the window here, then quit
    int screenshotDelayMs = 1500;
    bool ok = true;
    QString error;
};

// Parses the arguments, applies the address options, and prints --help / --version itself.
CommandLine parseCommandLine(const QStringList &arguments);
