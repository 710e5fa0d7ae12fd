#pragma once
#include <map>
#include <string>

#include "engine/services.h"
#include "platform/voice_table.h"

// Sound through the page's Web Audio: every sound is decoded once, at start, into a buffer the
// page keeps, and a play starts a buffer source on one of the voices, which keep the desktop's
// rules (VoiceTable).
class WebAudio : public engine::AudioBackend {
public:
    // Reads <folder>/sounds/sounds.txt and has the page decode each file it names.
    explicit WebAudio(const std::string& asset_folder);

    void play(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    void set_gain(std::string_view sound, double gain) override;

private:
    std::map<std::string, int, std::less<>> buffers_;  // the page's buffer number of each sound
    VoiceTable voices_;
};
