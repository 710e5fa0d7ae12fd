/*
 * Builds effect recipes from source lines and derives the names their variants go by. A sound line
 * opens an effect and the layer lines after it attach to the latest one, so line order matters. An
 * effect left without layers can only be noticed once all lines are read.
 */
#include "effect.h"

#include <set>
#include <stdexcept>

#include "key_values.h"
#include "sound_name.h"

namespace soundgen {

std::vector<std::string> Effect::outputNames() const {
    if (variants == 1) return {name};
    std::vector<std::string> names;
    for (int v = 1; v <= variants; ++v) {
        // Two digits keep the names equally wide, which is enough for the limit of 99 variants:
        // "hit" with 3 variants gives hit01, hit02 and hit03.
        names.push_back(name + (v < 10 ? "0" : "") + std::to_string(v));
    }
    return names;
}

namespace {

Effect parseSound(const KeyValues& keys) {
    Effect effect;
    effect.name = keys.text("name", "");
    if (!isValidSoundName(effect.name)) keys.fail("sound needs name=[a-z0-9_]+");
    effect.variants = keys.integer("variants", 1, 1, 99);
    effect.pitchVariance = keys.number("pitchvar", 0.0, 0.0, 12.0);
    effect.timeVariance = keys.number("timevar", 0.0, 0.0, 0.5);
    effect.tail = keys.number("tail", 0.0, 0.0, 5.0);
    if (keys.has("echo")) {
        std::vector<double> echo = keys.numbers("echo", 3);
        effect.echoDelay = echo[0];
        effect.echoFeedback = echo[1];
        effect.echoMix = echo[2];
        // numbers() checks little more than the count, so the real limits are here. Feedback of 1
        // or more would keep the repeats from dying away.
        if (echo[0] <= 0.0 || echo[0] > 2.0 || echo[1] < 0.0 || echo[1] >= 1.0 || echo[2] < 0.0 || echo[2] > 1.0) {
            keys.fail("echo is delay:feedback:mix with delay 0..2 s, feedback below 1, mix 0..1");
        }
    }
    if (keys.has("reverb")) {
        std::vector<double> reverb = keys.numbers("reverb", 2);
        effect.reverbMix = reverb[0];
        effect.reverbSize = reverb[1];
        if (reverb[0] < 0.0 || reverb[0] > 1.0 || reverb[1] < 0.0 || reverb[1] > 1.0) {
            keys.fail("reverb is mix:size, both 0..1");
        }
    }
    // Must follow the last read, because any key not fetched by then is reported as unknown.
    keys.finish();
    return effect;
}

}  // namespace

std::vector<Effect> parseEffects(const std::vector<SourceLine>& lines) {
    std::vector<Effect> effects;
    std::set<std::string> names;
    for (const SourceLine& line : lines) {
        const std::string& keyword = line.words.front();
        KeyValues keys(line, 1);
        if (keyword == "sound") {
            effects.push_back(parseSound(keys));
            // Output names are compared, not recipe names, so "hit" with 2 variants clashes with a
            // separate sound called "hit01".
            for (const std::string& name : effects.back().outputNames()) {
                if (!names.insert(name).second) keys.fail("sound '" + name + "' defined twice");
            }
        } else if (keyword == "layer") {
            if (effects.empty()) keys.fail("layer before any sound");
            // parseLayer() reads keytrack itself, so finish() would not catch it here.
            if (keys.has("keytrack")) keys.fail("keytrack is for instruments; an effect's cutoffs are in Hz");
            effects.back().layers.push_back(parseLayer(keys, 440.0));
            keys.finish();
        } else {
            keys.fail("expected 'sound' or 'layer', got '" + keyword + "'");
        }
    }
    for (const Effect& effect : effects) {
        if (effect.layers.empty()) throw std::runtime_error("sound '" + effect.name + "' has no layers");
    }
    return effects;
}

}  // namespace soundgen
