/*
 * Decodes the answer to a message deletion into DeleteModel through core::decodeBody.
 */
#include "model/delete_message_model.h"

namespace delete_message_model {

core::Decoded<DeleteModel> deleteModelFromJson(std::string_view body)
{
    return core::decodeBody<DeleteModel>(body);
}

}  // namespace delete_message_model
