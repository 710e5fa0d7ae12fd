#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBackend;
class ServiceLog;

// The game's sound service. Gains and their fades are kept here, counted in frames, so the game
// reads the same gain in the window and headless; the backend only follows them.
class Audio {
public:
    Audio(ServiceLog& log, const std::int64_t& frame) : log_(log), frame_(frame) {}
    void attach(AudioBackend* backend) { backend_ = backend; }

    void play(std::string_view sound, int priority, bool loop = false);
    // Stops every playing copy of the sound.
    void stop(std::string_view sound);
    // Moves the sound's gain to target over ms milliseconds (0: at once).
    void set_gain(std::string_view sound, double target, double ms);
    double gain(std::string_view sound) const;

    // Advances the fades by one frame of the given length.
    void tick(double frame_ms);

private:
    struct Fade {
        std::string sound;
        double gain = 1, target = 1, per_ms = 0;
    };
    Fade& fade(std::string_view sound);

    ServiceLog& log_;
    const std::int64_t& frame_;
    AudioBackend* backend_ = nullptr;
    std::vector<Fade> fades_;
};

}  // namespace engine
