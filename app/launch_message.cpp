/*
 * Packs a command line into one length-prefixed message and unpacks it again. A receiver can ask
 * reading() from the header and byte count alone whether to wait, and decode() repeats that check,
 * so a partial or overlong message never reaches the split.
 */
#include "launch_message.h"

#include <QtEndian>

namespace launch_message {

std::optional<QByteArray> encode(const QStringList &arguments)
{
    QByteArray body;
    for (const QString &argument : arguments)
        body += argument.toUtf8() + '\0';
    if (body.size() > kMaxBodyBytes)
        return std::nullopt;
    QByteArray message(kHeaderBytes, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), message.data());
    return message + body;
}

Reading reading(const QByteArray &header, qsizetype received)
{
    if (header.size() < kHeaderBytes)
        return Reading::Incomplete;
    const qsizetype announced = qFromBigEndian<quint32>(header.constData());
    if (announced > kMaxBodyBytes || received > kHeaderBytes + announced)
        return Reading::Refused;
    return received < kHeaderBytes + announced ? Reading::Incomplete : Reading::Complete;
}

std::optional<QStringList> decode(const QByteArray &message)
{
    if (reading(message.left(kHeaderBytes), message.size()) != Reading::Complete)
        return std::nullopt;
    const QByteArray body = message.mid(kHeaderBytes);
    if (!body.isEmpty() && !body.endsWith('\0'))
        return std::nullopt;
    // "a\0b\0" splits into "a", "b" and an empty rest. An empty body still gives one empty part,
    // so there is always a last one to remove.
    QList<QByteArray> parts = body.split('\0');
    parts.removeLast();  // what follows the last argument's NUL
    QStringList arguments;
    for (const QByteArray &part : parts)
        arguments << QString::fromUtf8(part);
    return arguments;
}

}  // namespace launch_message
