#pragma once
#include "core/decoded.h"
#include "platform/answer_reader.h"
#include "platform/load_error.h"
#include "platform/server_access.h"

#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

// Turns a response body into a record, or says why it cannot.
template <class Model>
using DecodeFunction = std::function<core::Decoded<Model>(std::string_view)>;

// The outcome of one call that answers with a record: the record, or why there is none.
template <class Model>
struct Loaded {
    std::optional<Model> record;
    std::optional<LoadError> error;  // present exactly when the record is absent

    bool ok() const { return record.has_value(); }
    static Loaded success(Model record) { return Loaded{std::move(record), std::nullopt}; }
    static Loaded failure(LoadError error) { return Loaded{std::nullopt, std::move(error)}; }
};

template <class Model>
using LoadedHandler = std::function<void(Loaded<Model>)>;

// The one reading of a reply shared by every load: only a 200 answer whose body decodes is a record;
// other 2xx codes are failures like any other status.
template <class Model>
Loaded<Model> readReply(const ServerReply &reply, const DecodeFunction<Model> &decode)
{
    if (reply.networkError)
        return Loaded<Model>::failure({LoadError::Network, reply.status, reply.errorText});
    if (reply.status != 200)
        return Loaded<Model>::failure({LoadError::Status, reply.status, {}});
    core::Decoded<Model> decoded = decode(std::string_view(reply.body.constData(), size_t(reply.body.size())));
    if (!decoded.ok())
        return Loaded<Model>::failure({LoadError::Decode, reply.status, QString::fromStdString(decoded.error)});
    return Loaded<Model>::success(std::move(*decoded.value));
}

// The same away from the interface thread (decode functions are pure): `done` runs on the interface
// thread once the body is decoded, unless `context` is destroyed first. Answers are handed on in the
// order they came, so the last to arrive is still the last handled.
template <class Model>
void readReplyAway(ServerReply reply, QObject *context, DecodeFunction<Model> decode, LoadedHandler<Model> done)
{
    answer_reader::read<Loaded<Model>>(
        context,
        [reply = std::move(reply), decode = std::move(decode)]() -> Loaded<Model> {
            try {
                return readReply(reply, decode);
            } catch (const std::exception &e) {
                // Out of memory, say: the load must still end, as one whose body did not decode.
                return Loaded<Model>::failure({LoadError::Decode, reply.status, QString::fromUtf8(e.what())});
            }
        },
        std::move(done));
}

// An authorised GET of `path` read as above. `done` runs once, unless `context` is destroyed first.
template <class Model>
void getRecord(const QString &path, QObject *context, DecodeFunction<Model> decode, LoadedHandler<Model> done)
{
    server_access::get(path, context,
                       [context, decode = std::move(decode), done = std::move(done)](const ServerReply &reply) {
                           readReplyAway<Model>(reply, context, decode, done);
                       });
}

// The same for the anonymous form POST of sign-in and password reset, which read their real outcome from
// the record's own `status`.
template <class Model>
void postAnonymousRecord(const QString &path, const FormFields &fields, QObject *context, DecodeFunction<Model> decode,
                         LoadedHandler<Model> done)
{
    server_access::postAnonymousForm(
        path, fields, context, [context, decode = std::move(decode), done = std::move(done)](const ServerReply &reply) {
            readReplyAway<Model>(reply, context, decode, done);
        });
}
