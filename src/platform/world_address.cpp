#include "platform/world_address.h"

#include "platform/web_address.h"

namespace {
// What may follow a loopback host: a port, a path, or nothing.
bool after_host(std::string_view rest) { return rest.empty() || rest.front() == ':' || rest.front() == '/'; }
}  // namespace

std::string world_server_address(std::string_view setting) {
    std::string_view a = setting;
    while (!a.empty() && a.back() == '/') a.remove_suffix(1);
    if (a.find_first_of("?#") != std::string_view::npos) return {};
    if (is_web_address(a)) return std::string(a);
    // The same rules for the rest of it, read as if it were https.
    for (const std::string_view host : {"http://localhost", "http://127.0.0.1"}) {
        if (!a.starts_with(host) || !after_host(a.substr(host.size()))) continue;
        const std::string as_https = "https://" + std::string(a.substr(7));
        if (is_web_address(as_https)) return std::string(a);
    }
    return {};
}
