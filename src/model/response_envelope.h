#pragma once

// The outer keys most answers carry around their payload.

#include "core/fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace model {

// An answer's top-level record derives from this and lists its payload after the envelope's keys:
//   template <class F> void fields(F &f) { envelopeFields(f); f("profile", profile); }
struct ResponseEnvelope {
    std::optional<std::int64_t> status;  // the operation's outcome; only sign-in and password reset act on it
    std::optional<std::string> msg;
    std::optional<std::string> description;

    template <class F>
    void envelopeFields(F &f)
    {
        f("status", status);
        f("msg", msg);
        f("description", description);
    }
};

}  // namespace model
