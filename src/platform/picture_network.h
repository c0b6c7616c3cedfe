#pragma once
class QNetworkAccessManager;
class QQmlEngine;

// Pictures whose addresses servers name are fetched under one policy: no redirect followed, no
// credentials sent, no local file opened, at most 8 MiB and 30 s each (15 s without a byte).
namespace picture_network {

// The calling thread's manager for pictures: network managers belong to one thread, and pictures are
// also fetched on Qt's picture reader thread.
QNetworkAccessManager &manager();

// Has the engine make its network managers (its pictures' and any other network loads') this way.
void installOn(QQmlEngine &engine);

}  // namespace picture_network
