#pragma once
#include <QJsonObject>
#include <QString>

// What the member typed and has not yet got through (a conversation's input and its unsent texts, an
// invoice form), kept in the member's preference store as it changes, so that a crash or a killed
// app loses none of it. Each draft is the signed-in member's: another member never reads it, and the
// end of the member's session removes them all. Nothing here sends anything; a draft is only offered.
namespace drafts {

// `kind` names the form ("conversation", "invoice"), `id` which one of its kind.
QJsonObject read(const QString &kind, const QString &id);
// An empty object removes the draft.
void write(const QString &kind, const QString &id, const QJsonObject &draft);
void remove(const QString &kind, const QString &id);
// Every draft of every member on this device.
void clearAll();

}  // namespace drafts
