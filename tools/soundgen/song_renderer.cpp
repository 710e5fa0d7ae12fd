/*
 * Mixes a song into one loop of samples. Each track renders its notes into its own buffer, which
 * is added to the dry bus and, scaled by its send, to a second bus feeding one shared reverb. The
 * reverb's output joins the dry bus, which then loses its offset and is folded to the loop length.
 */
#include "song_renderer.h"

#include <algorithm>
#include <cmath>

#include "reverb.h"
#include "rng.h"
#include "signal_ops.h"
#include "voice.h"

namespace soundgen {

namespace {

Signal renderTrack(const Song& song, const Track& track, std::size_t length) {
    Signal out(length, 0.0);
    const std::vector<Layer>& layers = song.instruments.at(track.instrument);
    for (std::size_t n = 0; n < track.notes.size(); ++n) {
        const SongNote& note = track.notes[n];
        for (std::size_t l = 0; l < layers.size(); ++l) {
            VoiceContext context;
            context.pitch = note.freq;
            context.cutoffScale = layers[l].keyTrack ? note.freq : 1.0;
            context.gate = static_cast<double>(note.steps) * song.stepSeconds();
            context.velocity = note.velocity * track.gain;
            // Gives each note and layer its own noise while an instrument has at most 64 layers:
            // note 1, layer 2 gets salt 66. Repeated notes have their own n, so their noise
            // differs too.
            context.seed = seedFrom(song.name + "/" + track.name, n * 64 + l);
            renderLayer(layers[l], context, out, song.stepSample(note.step));
        }
    }
    return out;
}

void mixInto(Signal& bus, const Signal& signal, double gain) {
    // Growing the bus here lets it start out empty, and lets the longer reverb signal extend the
    // dry one.
    if (bus.size() < signal.size()) bus.resize(signal.size(), 0.0);
    for (std::size_t i = 0; i < signal.size(); ++i) bus[i] += gain * signal[i];
}

}  // namespace

Signal renderSong(const Song& song) {
    const std::size_t loop = song.loopSamples();
    Signal dry;
    Signal send;
    for (const Track& track : song.tracks) {
        Signal rendered = renderTrack(song, track, loop);
        mixInto(dry, rendered, 1.0);
        if (track.send > 0.0) mixInto(send, rendered, track.send);
    }
    if (!send.empty()) {
        // Give the room time to ring out past the last note before everything is folded.
        send.resize(std::max(send.size(), dry.size()) + static_cast<std::size_t>(song.tail * kSampleRate), 0.0);
        mixInto(dry, Reverb(song.roomSize, song.roomDamp).wet(send), 1.0);
    }
    // Filtering before the fold lets the filter run on through the tail; on a folded loop it would
    // start from rest at the loop point.
    removeDc(dry);
    foldLoop(dry, loop);
    return dry;
}

}  // namespace soundgen
