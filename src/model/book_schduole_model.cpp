/*
 * Decodes a schedule-booking answer into this namespace's BookSchduleModel through
 * core::decodeBody.
 */
#include "model/book_schduole_model.h"

namespace book_schduole_model {

core::Decoded<BookSchduleModel> bookSchduleModelFromJson(std::string_view body)
{
    return core::decodeBody<BookSchduleModel>(body);
}

}  // namespace book_schduole_model
