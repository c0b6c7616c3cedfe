/*
 * Decodes the booked-schedules answer; BookSchduleModel here is booked_schedules_model's, not
 * book_schduole_model's type.
 */
#include "model/booked_schedules_model.h"

namespace booked_schedules_model {

core::Decoded<BookSchduleModel> bookSchduleModelFromJson(std::string_view body)
{
    return core::decodeBody<BookSchduleModel>(body);
}

}  // namespace booked_schedules_model
