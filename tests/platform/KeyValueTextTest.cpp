// The key=value lines every small settings file of the program is read with.
#include "platform/KeyValueText.h"

#include <gtest/gtest.h>

namespace {

using Values = std::map<std::string, std::string>;

// Each case carries a name so a failing EXPECT_EQ says which rule broke, and the whole parsed map
// is compared, so an extra, missing or changed key fails just the same.
TEST(KeyValueText, SplitsAtTheFirstEqualsSignAndSkipsCommentsAndJunk) {
    const struct {
        const char* what;
        const char* text;
        Values expected;
    } cases[] = {
        {"plain lines", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"windows line ends", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"the first '=' splits", "a=b=c\n", {{"a", "b=c"}}},
        {"empty key and value", "=\nk=\n", {{"", ""}, {"k", ""}}},
        {"comments and lines without '='", "# x=1\njunk\n\n#=\nk=v\n", {{"k", "v"}}},
        {"the later line wins", "k=1\nk=2\n", {{"k", "2"}}},
        {"spaces are kept", " k = v \n", {{" k ", " v "}}},
    };
    // Because Values is a std::map, a repeated key can only replace the earlier value, never add a
    // second entry, which is what the later-line case relies on.
    for (const auto& c : cases) EXPECT_EQ(plat::ParseKeyValueLines(c.text), c.expected) << c.what;
}

}  // namespace
