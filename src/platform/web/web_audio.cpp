/*
 * Plays named sounds through functions on the page's Module.wd object. The constructor numbers the
 * listed sounds and has the page load them; play turns a name into its buffer number, gets a voice
 * from the voice table and starts the buffer there. Stopping and gain changes find their voices by
 * the name each last took.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <fstream>
#include <sstream>

namespace {
EM_JS(void, page_audio_load, (int buffer, const char* path), { Module.wd.audioLoad(buffer, UTF8ToString(path)); });
EM_JS(int, page_audio_playing, (int voice), { return Module.wd.audioPlaying(voice) ? 1 : 0; });
EM_JS(void, page_audio_start, (int voice, int buffer, int loop, double gain),
      { Module.wd.audioStart(voice, buffer, loop != 0, gain); });
EM_JS(void, page_audio_stop, (int voice), { Module.wd.audioStop(voice); });
EM_JS(void, page_audio_gain, (int voice, double gain), { Module.wd.audioGain(voice, gain); });
}  // namespace

WebAudio::WebAudio(const std::string& folder) {
    std::ifstream list(folder + "/sounds/sounds.txt");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream f(line);
        std::string name, file;
        // Lines with fewer than two words are skipped, and the first line for a name wins.
        if (!(f >> name >> file) || name[0] == '#' || buffers_.count(name)) continue;
        const int buffer = static_cast<int>(buffers_.size());
        buffers_.emplace(name, buffer);
        page_audio_load(buffer, (folder + "/sounds/" + file).c_str());
    }
}

void WebAudio::play(std::string_view sound, int priority, bool loop) {
    auto it = buffers_.find(sound);
    if (it == buffers_.end()) return;
    // The page is asked because the table never learns that a sound has ended.
    const int v = voices_.pick(priority, [](int voice) { return page_audio_playing(voice) != 0; });
    if (v < 0) return;
    // The voice picked may still be playing a lower-priority sound.
    page_audio_stop(v);
    voices_.take(v, sound, priority);
    page_audio_start(v, it->second, loop ? 1 : 0, voices_.gain_of(sound));
}

void WebAudio::stop(std::string_view sound) {
    for (int v = 0; v < VoiceTable::kVoices; ++v)
        if (voices_.plays(v, sound)) page_audio_stop(v);
}

void WebAudio::set_gain(std::string_view sound, double gain) {
    voices_.set_gain(sound, gain);
    // Reads the gain back so that the page gets the clamped value.
    for (int v = 0; v < VoiceTable::kVoices; ++v)
        if (voices_.plays(v, sound)) page_audio_gain(v, voices_.gain_of(sound));
}
