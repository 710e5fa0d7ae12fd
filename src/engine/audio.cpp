/*
 * Passes sound requests to an optional backend and writes them to the service log, while the gains
 * themselves live here. set_gain stores a target and a rate, tick walks the gain towards it, and
 * gain reads it back, so the numbers come out the same with no backend attached.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/service_log.h"
#include "engine/services.h"

namespace engine {

void Audio::play(std::string_view sound, int priority, bool loop) {
    if (log_.active()) {
        log_.begin(frame_, "sound").field("name", sound).field("priority", priority).field("loop", loop);
        log_.commit();
    }
    if (backend_) backend_->play(sound, priority, loop);
}

void Audio::stop(std::string_view sound) {
    if (log_.active()) {
        log_.begin(frame_, "stop").field("name", sound);
        log_.commit();
    }
    if (backend_) backend_->stop(sound);
}

// Adds a record at gain 1 on first use. The reference points into a vector, so a later call that
// adds a sound can invalidate it.
Audio::Fade& Audio::fade(std::string_view sound) {
    for (Fade& f : fades_)
        if (f.sound == sound) return f;
    fades_.push_back(Fade{std::string(sound)});
    return fades_.back();
}

void Audio::set_gain(std::string_view sound, double target, double ms) {
    if (log_.active()) {
        log_.begin(frame_, "gain").field("name", sound).field("target", target).field("ms", ms);
        log_.commit();
    }
    Fade& f = fade(sound);
    f.target = target;
    if (ms <= 0) {
        f.gain = target;
        f.per_ms = 0;
        if (backend_) backend_->set_gain(sound, f.gain);
    } else {
        // The rate has no sign, since tick picks the direction: from 1 to 0.25 over 500 ms gives
        // 0.0015 per ms.
        f.per_ms = std::abs(target - f.gain) / ms;
    }
}

double Audio::gain(std::string_view sound) const {
    for (const Fade& f : fades_)
        if (f.sound == sound) return f.gain;
    return 1;
}

void Audio::tick(double frame_ms) {
    for (Fade& f : fades_) {
        if (f.gain == f.target) continue;
        const double step = f.per_ms * frame_ms;
        // Clamping lands exactly on the target, which lets the equality test above end the fade.
        f.gain = f.gain < f.target ? std::min(f.target, f.gain + step) : std::max(f.target, f.gain - step);
        if (backend_) backend_->set_gain(f.sound, f.gain);
    }
}

}  // namespace engine
