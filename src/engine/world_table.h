#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ServiceLog;
class WorldTableBackend;

// The world table's server, asked over the network by the platform (never by the game, which
// sees no network and no threads): each request gets an id at once and, later, one reply of kind
// world carrying that id, the server's HTTP status (0 when no answer came: no network, no server)
// and its body, handed to the game between frames as a dialog's answer is. Where the platform
// has no network, or headless, a request waits until an input script's world line answers it.
class WorldTable {
public:
    WorldTable(ServiceLog& log, const std::int64_t& frame) : log_(log), frame_(frame) {}
    void attach(WorldTableBackend* backend) { backend_ = backend; }

    // A path of the server's API ("/api/seeds"), and for a post its JSON body.
    int post(std::string_view path, std::string_view body);
    int get(std::string_view path);
    // The requests still waiting for their replies, oldest first; taking one answers it (a
    // script's world line replies to the oldest).
    const std::vector<int>& waiting() const { return waiting_; }
    int take_oldest();
    void answered(int id);

    // An install's id: 32 lower-case hexadecimal digits from the system's random source, never
    // the game's own, which a run replays from.
    static std::string fresh_install_id();

private:
    ServiceLog& log_;
    const std::int64_t& frame_;
    WorldTableBackend* backend_ = nullptr;
    int next_id_ = 1;
    std::vector<int> waiting_;
};

}  // namespace engine
