#include "model/registry.h"

#include "model/login_model.h"
#include "model/forgot_password_model.h"
#include "model/profile_model.h"
#include "model/member_model.h"
#include "model/message_detail_model.h"
#include "model/delete_message_model.h"

namespace model {

namespace {

template <class R>
core::Decoded<nlohmann::json> roundTrip(core::Decoded<R> (*decode)(std::string_view), std::string_view body)
{
    auto decoded = decode(body);
    if (!decoded)
        return core::Decoded<nlohmann::json>::failure(decoded.error);
    return core::Decoded<nlohmann::json>::success(core::toJson(*decoded));
}

#define MODEL_ENTRY(file, fn)                                                                                \
    ModelEntry { #file, #fn, [](std::string_view body) { return roundTrip(&file::fn, body); } }

const ModelEntry kModels[] = {
    MODEL_ENTRY(login_model, loginResFromJson),
    MODEL_ENTRY(forgot_password_model, forgotPassModelFromJson),
    MODEL_ENTRY(profile_model, profileModelFromJson),
    MODEL_ENTRY(member_model, memberModelFromJson),
    MODEL_ENTRY(message_detail_model, messageDetailModelFromJson),
    MODEL_ENTRY(delete_message_model, deleteModelFromJson),
};

} // namespace

std::span<const ModelEntry> allModels() { return kModels; }

const ModelEntry *findModel(std::string_view name)
{
    for (const auto &entry : kModels)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace model
