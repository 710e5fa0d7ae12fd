#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
// As many as the desktop mixes.
constexpr int kVoices = 16;

EM_JS(void, page_audio_load, (int buffer, const char* path), { Module.wd.audioLoad(buffer, UTF8ToString(path)); });
EM_JS(int, page_audio_playing, (int voice), { return Module.wd.audioPlaying(voice) ? 1 : 0; });
EM_JS(void, page_audio_start, (int voice, int buffer, int loop, double gain),
      { Module.wd.audioStart(voice, buffer, loop != 0, gain); });
EM_JS(void, page_audio_stop, (int voice), { Module.wd.audioStop(voice); });
EM_JS(void, page_audio_gain, (int voice, double gain), { Module.wd.audioGain(voice, gain); });
}  // namespace

WebAudio::WebAudio(const std::string& folder) : voices_(kVoices) {
    std::ifstream list(folder + "/sounds/sounds.txt");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream f(line);
        std::string name, file;
        if (!(f >> name >> file) || name[0] == '#' || buffers_.count(name)) continue;
        const int buffer = static_cast<int>(buffers_.size());
        buffers_.emplace(name, buffer);
        page_audio_load(buffer, (folder + "/sounds/" + file).c_str());
    }
}

double WebAudio::gain_of(std::string_view sound) const {
    auto it = gains_.find(sound);
    return it == gains_.end() ? 1.0 : it->second;
}

int WebAudio::pick_voice(int priority) const {
    int lowest = -1;
    for (int v = 0; v < kVoices; ++v) {
        if (!page_audio_playing(v)) return v;
        const Voice& voice = voices_[static_cast<std::size_t>(v)];
        if (voice.priority < priority &&
            (lowest < 0 || voice.priority < voices_[static_cast<std::size_t>(lowest)].priority))
            lowest = v;
    }
    return lowest;
}

void WebAudio::play(std::string_view sound, int priority, bool loop) {
    auto it = buffers_.find(sound);
    if (it == buffers_.end()) return;
    const int v = pick_voice(priority);
    if (v < 0) return;
    page_audio_stop(v);
    voices_[static_cast<std::size_t>(v)] = {std::string(sound), priority};
    page_audio_start(v, it->second, loop ? 1 : 0, std::clamp(gain_of(sound), 0.0, 1.0));
}

void WebAudio::stop(std::string_view sound) {
    for (int v = 0; v < kVoices; ++v)
        if (voices_[static_cast<std::size_t>(v)].sound == sound) page_audio_stop(v);
}

void WebAudio::set_gain(std::string_view sound, double gain) {
    auto it = gains_.find(sound);
    if (it == gains_.end())
        gains_.emplace(std::string(sound), gain);
    else
        it->second = gain;
    for (int v = 0; v < kVoices; ++v)
        if (voices_[static_cast<std::size_t>(v)].sound == sound) page_audio_gain(v, std::clamp(gain, 0.0, 1.0));
}
