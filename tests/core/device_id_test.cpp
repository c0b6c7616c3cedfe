/*
 * Draws a thousand ids, checks the form of each one, and gathers the distinct ids and the
 * positions where digits occur. The two closing checks read those sets to show that the ids vary.
 */
#include "core/device_id.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

bool wellFormed(const std::string &id)
{
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Allowed characters alone are not enough: "abcde" fails for want of a digit and "12345" for
    // want of a letter.
    return id.size() == 5 && std::all_of(id.begin(), id.end(), [&](char c) { return letter(c) || digit(c); }) &&
           std::any_of(id.begin(), id.end(), letter) && std::any_of(id.begin(), id.end(), digit);
}

TEST(DeviceId, ThousandAreWellFormedAndVaried)
{
    std::set<std::string> seen;
    std::set<std::size_t> digitPositions;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = core::makeDeviceId();
        ASSERT_TRUE(wellFormed(id)) << id;
        seen.insert(id);
        for (std::size_t p = 0; p < id.size(); ++p)
            if (id[p] >= '0' && id[p] <= '9')
                digitPositions.insert(p);
    }
    EXPECT_GT(seen.size(), 990u);          // 36^5 ids: repeats among 1000 are rare
    EXPECT_EQ(digitPositions.size(), 5u);  // shuffled: digits turn up everywhere
}

}  // namespace
