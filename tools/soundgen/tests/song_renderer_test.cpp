#include "song_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "probe.h"
#include "signal_ops.h"
#include "svf.h"

namespace soundgen {
namespace {

Song parse(const std::string& text) { return parseSong(splitSourceLines(text, "s.song"), "s"); }

// A one-bar phrase whose last note rings over the loop point, sent to a room.
std::string phrase(int bars) {
    return "song tempo=120 bars=" + std::to_string(bars) +
           " beats=4 tail=2.5 room=0.5\n"
           "instrument bell wave=sine fmr=2 fmi=1>0 att=0.005 rel=0.6\n"
           "track t instrument=bell send=0.4\n"
           "notes t A4:4 r:8 E5:4\n";
}

TEST(RenderSong, IsExactlyOneLoopLong) {
    Song song = parse(phrase(1));
    EXPECT_EQ(renderSong(song).size(), song.loopSamples());
}

// Folding must give what the loop sounds like in the middle of endless playback: compare one loop
// with the middle bar of a three-bar rendering of the same phrase.
TEST(RenderSong, FoldedLoopMatchesSteadyPlayback) {
    Signal one = renderSong(parse(phrase(1)));
    Signal three = renderSong(parse(phrase(3)));
    ASSERT_EQ(three.size(), 3 * one.size());
    double peak = peakOf(one);
    double worst = 0.0;
    for (std::size_t i = 0; i < one.size(); ++i) worst = std::max(worst, std::abs(one[i] - three[one.size() + i]));
    EXPECT_LT(worst, 1e-4 * peak);
    // And so the wrap from the last sample to the first is as smooth as any other step.
    double steepest = 0.0;
    for (std::size_t i = 1; i < one.size(); ++i) steepest = std::max(steepest, std::abs(one[i] - one[i - 1]));
    EXPECT_LE(std::abs(one.front() - one.back()), steepest);
    EXPECT_GT(std::abs(one.front()), 1e-3 * peak);  // the last note really does ring over the seam
}

TEST(RenderSong, KeytrackedFilterFollowsTheNote) {
    // Energy of the wind near `probeHz`, measured through a narrow band-pass.
    auto energyAt = [](const char* note, double probeHz) {
        Song song = parse(std::string("song tempo=120 bars=1 beats=4\n"
                                      "instrument wind wave=noise filter=bp cut=1 keytrack=1 q=12 att=0.01 rel=0.01\n"
                                      "track t instrument=wind\nnotes t ") +
                          note + ":16\n");
        Signal out = renderSong(song);
        Svf probe(FilterMode::Bandpass, 20.0);
        for (double& s : out) s = probe.process(s, probeHz);
        return test::rms(out, 4410, out.size() - 8820);
    };
    EXPECT_GT(energyAt("A4", 440.0), 5.0 * energyAt("A4", 880.0));
    EXPECT_GT(energyAt("A5", 880.0), 5.0 * energyAt("A5", 440.0));
}

TEST(RenderSong, TrackGainScalesItsNotes) {
    auto level = [&](const char* gain) {
        Song song =
            parse(std::string("song tempo=120 bars=1 beats=4\ninstrument s wave=sine\ntrack t instrument=s gain=") +
                  gain + "\nnotes t A4:16\n");
        Signal out = renderSong(song);
        return test::rms(out, 10000, 40000);
    };
    EXPECT_NEAR(level("0.5") / level("1"), 0.5, 1e-6);
}

}  // namespace
}  // namespace soundgen
