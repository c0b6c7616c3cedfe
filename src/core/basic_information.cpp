/*
 * Tests the four fields independently, with no early return, so one call reports every failing
 * field. Only the email must match a pattern; the others need just one character.
 */
#include "core/basic_information.h"

#include "core/email_pattern.h"

namespace core {

BasicInformationErrors checkBasicInformation(const BasicInformation &input)
{
    namespace texts = basic_information_texts;
    BasicInformationErrors errors;
    if (input.name.empty())
        errors.name = texts::nameEmpty;
    if (!matchesEmailPattern(input.email))
        errors.email = texts::emailInvalid;
    if (input.phone.empty())
        errors.phone = texts::phoneEmpty;
    if (input.address.empty())
        errors.address = texts::addressEmpty;
    return errors;
}

}  // namespace core
