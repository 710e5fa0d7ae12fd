#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The voices a sound backend mixes on, with the same rules on every backend: a new sound takes
// the first voice that is not sounding, else the voice of the lowest-priority sound below its own
// priority, else it is not played. Each voice remembers its sound, and each sound has its own
// gain (1 until set), for every copy of it playing and every later play.
class VoiceTable {
public:
    static constexpr int kVoices = 16;

    // The voice for a sound of this priority, or -1; `sounding(v)` says whether voice v still is.
    int pick(int priority, const std::function<bool(int)>& sounding) const;
    // Voice v plays this sound from now on.
    void take(int v, std::string_view sound, int priority);
    // Whether voice v was last given this sound.
    bool plays(int v, std::string_view sound) const;
    // The sound's gain, kept within 0..1.
    double gain_of(std::string_view sound) const;
    void set_gain(std::string_view sound, double gain);

private:
    struct Voice {
        std::string sound;
        int priority = 0;
    };
    std::vector<Voice> voices_ = std::vector<Voice>(kVoices);
    std::map<std::string, double, std::less<>> gains_;
};
