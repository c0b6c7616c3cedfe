#pragma once
#include <QByteArray>
#include <QStringList>
#include <optional>

// A later launch's command line as it travels to the running app: its length in four bytes (big-endian),
// then each argument in UTF-8 ended by a NUL, which no argument of a process can hold.
namespace launch_message {

// A command line longer than this is not a launch: its sender is refused before anything is kept.
constexpr qsizetype kMaxBodyBytes = 8 * 1024;
constexpr qsizetype kHeaderBytes = 4;

// nullopt when the command line is longer than kMaxBodyBytes.
std::optional<QByteArray> encode(const QStringList &arguments);

enum class Reading {
    Incomplete,  // more is announced than has come
    Complete,    // exactly the announced message has come
    Refused,     // more than the limit is announced, or more than announced has come
};

// What `received` bytes on one connection amount to, from their first kHeaderBytes (fewer while they
// have not come): the body is looked at only once it has come whole, however it arrives.
Reading reading(const QByteArray &header, qsizetype received);
// The command line of a Complete message; nullopt when its body is not one.
std::optional<QStringList> decode(const QByteArray &message);

}  // namespace launch_message
