/*
 * Does the bookkeeping for a fixed set of voices and the gain of each sound, without touching
 * audio itself. A caller picks a voice, records with take what it now plays, and later finds it by
 * the sound's name.
 */
#include "platform/voice_table.h"

#include <algorithm>

int VoiceTable::pick(int priority, const std::function<bool(int)>& sounding) const {
    int lowest = -1;
    for (int v = 0; v < kVoices; ++v) {
        if (!sounding(v)) return v;
        const int p = voices_[static_cast<std::size_t>(v)].priority;
        // Both comparisons are strict: an equal priority displaces nothing, and the first of
        // equally low voices wins.
        if (p < priority && (lowest < 0 || p < voices_[static_cast<std::size_t>(lowest)].priority)) lowest = v;
    }
    return lowest;
}

void VoiceTable::take(int v, std::string_view sound, int priority) {
    // The -1 that pick can return is ignored here.
    if (v < 0 || v >= kVoices) return;
    voices_[static_cast<std::size_t>(v)] = {std::string(sound), priority};
}

bool VoiceTable::plays(int v, std::string_view sound) const {
    return v >= 0 && v < kVoices && voices_[static_cast<std::size_t>(v)].sound == sound;
}

double VoiceTable::gain_of(std::string_view sound) const {
    auto it = gains_.find(sound);
    return it == gains_.end() ? 1.0 : it->second;
}

void VoiceTable::set_gain(std::string_view sound, double gain) {
    gain = std::clamp(gain, 0.0, 1.0);
    auto it = gains_.find(sound);
    if (it == gains_.end())
        gains_.emplace(std::string(sound), gain);
    else
        it->second = gain;
}
