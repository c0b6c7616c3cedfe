#pragma once
#include <QString>

// Why a load ended without a record. Members never see it (failures are states, not messages); screens
// branch on the kind, the profile holder shows a decoder's message, and diagnostics print text().
struct LoadError {
    enum Kind { Network, Status, Decode };

    Kind kind = Network;
    int status = 0;   // the answer's HTTP status; 0 when no answer arrived
    QString message;  // the network layer's words for Network, the decoder's for Decode; empty for Status

    // One line for the diagnostics: "no answer: ...", "status 404", "undecodable: ...".
    QString text() const;

    friend bool operator==(const LoadError &, const LoadError &) = default;
};
