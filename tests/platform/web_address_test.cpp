#include "platform/web_address.h"
#include "platform/world_address.h"

#include <gtest/gtest.h>

#include <string>

TEST(WebAddress, OnlyPlainHttpsAddressesGoToTheBrowser) {
    struct Case {
        std::string url;
        bool ok;
    };
    const Case kCases[] = {
        {"https://whiskerdash.games/follow", true},
        {"https://whiskerdash.games", true},
        {"https://a-b.example.org:8443/p/q?x=1&y=%20#top", true},
        {"https://localhost", true},
        {"https://example.org?q=1", true},
        {"https://example.org#frag", true},
        {"https://EXAMPLE.org/Path_~(1)", true},
        // Not https, or not quite.
        {"http://example.org", false},
        {"HTTPS://example.org", false},
        {"https:/example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://", false},
        // Hosts of anything but letters, digits, dots and hyphens, or with empty labels.
        {"https://user@example.org/", false},
        {"https://user:pw@example.org/", false},
        {"https://exa_mple.org", false},
        {"https://ex%61mple.org", false},
        {"https://.example.org", false},
        {"https://example..org", false},
        {"https://example.org.", false},
        {"https://-example.org", false},
        {"https://example-.org", false},
        {"https://[::1]/", false},
        {"https://b\xC3\xBC"
         "cher.de",
         false},
        // Ports of one to five digits, 1 to 65535.
        {"https://example.org:", false},
        {"https://example.org:0", false},
        {"https://example.org:65536", false},
        {"https://example.org:65535/", true},
        {"https://example.org:12a/", false},
        // No spaces, no control characters, nothing a shell or a terminal would read.
        {"https://example.org/a b", false},
        {"https://example.org/a\tb", false},
        {"https://example.org/a\nb", false},
        {std::string("https://example.org/a\0b", 23), false},
        {"https://example.org/\x7F", false},
        {"https://example.org/a\"b", false},
        {"https://example.org/a`b`", false},
        {"https://example.org/a\\b", false},
        {"https://example.org/<script>", false},
        {"https://example.org/a|b", false},
        {"https://example.org/\xC3\xA9", false},
        {"https://example.org/" + std::string(2100, 'a'), false},
    };
    for (const Case& c : kCases) EXPECT_EQ(is_web_address(c.url), c.ok) << c.url;
}

// The world table's server: https anywhere, or plain http to this machine alone, ready for the
// API's paths to follow.
TEST(WorldAddress, HttpsOrThisMachineReadyForThePaths) {
    struct Case {
        std::string setting, address;
    };
    const Case kCases[] = {
        {"https://world.whiskerdash.games", "https://world.whiskerdash.games"},
        {"https://example.org:8443/world/", "https://example.org:8443/world"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"http://localhost/world", "http://localhost/world"},
        // Plain http elsewhere would send the runs in the clear.
        {"http://example.org", ""},
        {"http://127.0.0.1.example.org", ""},
        {"http://localhostile.org", ""},
        {"http://user@127.0.0.1", ""},
        {"ftp://127.0.0.1", ""},
        // A query or fragment has nowhere to go before a path.
        {"https://example.org/?x=1", ""},
        {"https://example.org/#top", ""},
        {"", ""},
        {"https://exa mple.org", ""},
    };
    for (const Case& c : kCases) EXPECT_EQ(world_server_address(c.setting), c.address) << c.setting;
}
