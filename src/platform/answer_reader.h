#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <utility>

// Reading an answer (decoding its body into records, and what else follows from the answer alone) is
// done on a thread of its own, so that a large answer never holds the interface thread. The results
// come back to the interface thread in the order the answers were given: of two answers, the one that
// arrived last is still the one handled last.
namespace answer_reader {

namespace detail {
// `work` runs on the reading thread and returns what is to run on the interface thread.
void start(QObject *context, std::function<std::function<void()>()> work);
void release(std::shared_ptr<void> held);
}  // namespace detail

// Runs `work` on the reading thread, then `done` with its result on the interface thread, unless
// `context` (when given) is gone by then. `work` touches nothing but what it holds: no signals, no shared state.
template <class Result>
void read(QObject *context, std::function<Result()> work, std::function<void(Result)> done)
{
    detail::start(context, [work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
        // Held by a shared pointer: a std::function must be copyable, and a record need not be.
        auto result = std::make_shared<Result>(work());
        return [done = std::move(done), result] { done(std::move(*result)); };
    });
}

// Lets go of `value` on the reading thread: the memory of a large record that is replaced is given back
// there, not on the interface thread.
template <class T>
void releaseAway(T value)
{
    detail::release(std::make_shared<T>(std::move(value)));
}

// Answers given to the reader whose result has not yet been handed back (or dropped with its context).
int pending();

}  // namespace answer_reader
