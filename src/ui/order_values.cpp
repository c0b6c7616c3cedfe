/*
 * Turns optional dates into display text and tests a loosely typed status.
 */
#include "ui/order_values.h"

#include "core/display.h"
#include "core/text_form.h"
#include "platform/qstring_text.h"

namespace ui {

using qstring_text::q;

QString listDate(const std::optional<core::DateTime> &at)
{
    return at ? q(core::formatYMMMd(*at)) : QString();
}

QString pageDate(const std::optional<core::DateTime> &at)
{
    return at ? q(core::formatYMd(*at)) : QString();
}

bool isOne(const core::Any &status)
{
    // The type is tested before the number is read: "1" gives false, 1.0 gives true.
    return status && status->is_number() && status->get<double>() == 1.0;
}

}  // namespace ui
