// The "Basic Information" form's checks, shared by the customer's form and the provider's invoice.
#include <gtest/gtest.h>

#include <string>

#include "core/basic_information.h"

using namespace core;

// All four messages are compared for every input, so a message raised on the wrong field fails
// too.
TEST(BasicInformation, ChecksEachInput)
{
    struct Case {
        const char *name, *email, *phone, *address;
        // The fields expected to fail, separated by spaces; empty means the whole form passes.
        std::string failing;
    };
    const Case cases[] = {
        {"Ann", "ann@mail.com", "0917", "Manila", ""},
        {" ", "ann@mail.com", "0917", "Manila", ""},  // a blank is not empty
        {"", "ann@mail.com", "0917", "Manila", "name"},
        {"Ann", "ann@mail", "0917", "Manila", "email"},
        {"Ann", "ann@mail.com and more", "0917", "Manila", ""},
        {"Ann", "", "", "", "email phone address"},
    };
    for (const Case &c : cases) {
        const auto e = checkBasicInformation({c.name, c.email, c.phone, c.address});
        // Looks the field up as a substring of the failing list: "email phone address" expects
        // those three messages and an empty one for the name. No field name may therefore be part
        // of another.
        const auto expect = [&](const char *field, const char *message) {
            return c.failing.find(field) != std::string::npos ? std::string(message) : std::string();
        };
        EXPECT_EQ(e.name, expect("name", "your Name is empty")) << c.name;
        EXPECT_EQ(e.email, expect("email", "your email is not valid")) << c.email;
        EXPECT_EQ(e.phone, expect("phone", "your Phone number is empty"));
        EXPECT_EQ(e.address, expect("address", "your address is empty"));
        EXPECT_EQ(e.ok(), c.failing.empty());
    }
}
