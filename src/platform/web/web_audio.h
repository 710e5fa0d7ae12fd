#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

// Sound through the page's Web Audio: every sound is decoded once, at start, into a buffer the
// page keeps, and a play starts a buffer source on one of a fixed set of voices. The voices keep
// the desktop's rules: a free voice if there is one, else the voice of the lowest-priority
// sound below the new one's priority, else the sound is not played; a sound's gain applies to
// every playing copy of it and to every later play.
class WebAudio : public engine::AudioBackend {
public:
    // Reads <folder>/sounds/sounds.txt and has the page decode each file it names.
    explicit WebAudio(const std::string& asset_folder);

    void play(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    void set_gain(std::string_view sound, double gain) override;

private:
    struct Voice {
        std::string sound;
        int priority = 0;
    };
    int pick_voice(int priority) const;
    double gain_of(std::string_view sound) const;

    std::map<std::string, int, std::less<>> buffers_;  // the page's buffer number of each sound
    std::map<std::string, double, std::less<>> gains_;
    std::vector<Voice> voices_;
};
