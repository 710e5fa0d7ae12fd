/*
 * Parses small song texts and checks the resulting header values, tracks, notes and instrument
 * layers, then a table of texts that must be refused. The parse helper puts a header before each
 * body, and most bodies start with the shared kInstrument line, so a case spells out only what it
 * is about. Positions are counted in steps, and a track shorter than the loop is repeated until it
 * fills it.
 */
#include "song.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "note.h"

namespace soundgen {
namespace {

// The default header makes a loop of 32 steps, which is why many bodies use a single note of
// length 32 to fill it exactly.
Song parse(const std::string& body, const std::string& header = "song tempo=120 bars=2 beats=4") {
    return parseSong(splitSourceLines(header + "\n" + body, "s.song"), "s");
}

const std::string kInstrument = "instrument keys wave=sine\n";

TEST(ParseSong, ReadsTheHeader) {
    Song song = parse(kInstrument + "track t instrument=keys\nnotes t A4:32\n",
                      "song tempo=150 steps_per_beat=2 bars=4 beats=4 tail=1.5 room=0.3 damp=0.7 peak=-6");
    EXPECT_DOUBLE_EQ(song.tempo, 150.0);
    // 4 bars of 4 beats at 2 steps per beat make 32 steps. A beat at tempo 150 lasts 0.4 s, so a
    // step is 0.2 s and the loop 6.4 s.
    EXPECT_EQ(song.loopSteps, 32u);
    EXPECT_DOUBLE_EQ(song.stepSeconds(), 0.2);
    EXPECT_EQ(song.loopSamples(), static_cast<std::size_t>(6.4 * 44100));
    EXPECT_DOUBLE_EQ(song.tail, 1.5);
    EXPECT_DOUBLE_EQ(song.roomSize, 0.3);
    EXPECT_DOUBLE_EQ(song.roomDamp, 0.7);
    EXPECT_DOUBLE_EQ(song.peakDb, -6.0);
}

TEST(ParseSong, NotesChordsAndRestsLandOnTheirSteps) {
    Song song = parse(kInstrument +
                      "chord triad C4,E4,G4\n"
                      "track t instrument=keys gain=0.5 send=0.25\n"
                      "notes t A4:4 r:2 triad:2:0.6\n"
                      "notes t B3,D4:8\n");  // a second line continues the track
    const Track& t = song.tracks.at(0);
    EXPECT_DOUBLE_EQ(t.gain, 0.5);
    EXPECT_DOUBLE_EQ(t.send, 0.25);
    // Both lines add up: 4 + 2 + 2 + 8 = 16 steps.
    EXPECT_EQ(t.steps, 16u);
    ASSERT_EQ(t.notes.size(), 12u);  // 6 written, repeated once to fill two bars
    EXPECT_EQ(t.notes[0].step, 0u);
    EXPECT_EQ(t.notes[0].steps, 4u);
    EXPECT_DOUBLE_EQ(t.notes[0].freq, 440.0);
    // The chord's three notes share step 6, since the rest moves time on from 4 without adding a
    // note, and its velocity applies to each of them.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.notes[i].step, 6u);
        EXPECT_DOUBLE_EQ(t.notes[i].velocity, 0.6);
    }
    EXPECT_DOUBLE_EQ(t.notes[2].freq, noteFrequency("E4"));
    EXPECT_EQ(t.notes[4].step, 8u);
    EXPECT_DOUBLE_EQ(t.notes[5].freq, noteFrequency("D4"));
    EXPECT_EQ(t.notes[6].step, 16u);  // the repeat
    // The closing chord starts at step 8, so its copy in the second pass is at 16 + 8 = 24.
    EXPECT_EQ(t.notes[11].step, 24u);
}

TEST(ParseSong, HitPatternsUseTheTrackPitchAndMarkVelocities) {
    Song song = parse("instrument kick wave=sine\ntrack k instrument=kick pitch=A1\nhits k X.x.|o...\n");
    const Track& k = song.tracks.at(0);
    EXPECT_EQ(k.steps, 8u);  // bar lines take no time
    // Three hits in an 8-step pattern, repeated four times to fill 32 steps, give 12 notes.
    ASSERT_EQ(k.notes.size(), 12u);
    // X, x and o stand for falling velocities, and a dot is a silent step that still takes time.
    const std::pair<std::size_t, double> expected[] = {{0, 1.0}, {2, 0.7}, {4, 0.4}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(k.notes[i].step, expected[i].first);
        EXPECT_DOUBLE_EQ(k.notes[i].velocity, expected[i].second);
        EXPECT_DOUBLE_EQ(k.notes[i].freq, 55.0);
        EXPECT_EQ(k.notes[i].steps, 1u);
    }
}

TEST(ParseSong, InstrumentLinesStackLayers) {
    Song song = parse("instrument pad wave=saw\ninstrument pad wave=sine f=2\ntrack t instrument=pad\nnotes t A4:32\n");
    // Lines with the same instrument name append layers in the order written, so index 0 is the
    // saw.
    ASSERT_EQ(song.instruments.at("pad").size(), 2u);
    EXPECT_EQ(song.instruments.at("pad")[0].wave, Wave::Saw);
    EXPECT_DOUBLE_EQ(song.instruments.at("pad")[1].freq.at(0.0), 2.0);
    EXPECT_DOUBLE_EQ(song.instruments.at("pad")[0].freq.at(0.0), 1.0);  // the note itself by default
}

TEST(ParseSong, RejectsMistakes) {
    // Each body should contain just the one mistake named beside it, because only the exception
    // type is checked and a second mistake would hide the first. The fractional case, for
    // instance, uses 1.5 + 30.5 so that its total is still a valid 32 steps.
    const std::pair<const char*, const char*> bad[] = {
        {"track t instrument=keys\nnotes t A4:12\n", "a 12-step track cannot repeat inside 32 steps"},
        {"track t instrument=keys\nnotes t A4:64\n", "longer than the loop"},
        {"track t instrument=keys\n", "track without notes"},
        {"", "no tracks"},
        {"track t instrument=organ\nnotes t A4:32\n", "unknown instrument"},
        {"track t instrument=keys\ntrack t instrument=keys\nnotes t A4:32\n", "duplicate track"},
        {"notes t A4:32\n", "notes before their track"},
        {"track t instrument=keys\nnotes t H4:32\n", "bad note"},
        {"track t instrument=keys\nnotes t A4\n", "missing length"},
        {"track t instrument=keys\nnotes t A4:1.5:1 A4:30.5\n", "fractional steps"},
        {"track t instrument=keys\nnotes t A4:0 A4:32\n", "zero steps"},
        {"track t instrument=keys\nnotes t A4:32:0\n", "zero velocity"},
        {"track t instrument=keys\nhits t x...\n", "hits without a pitch"},
        {"track t instrument=keys pitch=A1\nhits t x..y\n", "unknown hit mark"},
        {"chord A4 C4,E4\ntrack t instrument=keys\nnotes t A4:32\n", "chord named like a note"},
        {"track t instrument=keys\nnotes t A4:32\ntempo 90\n", "unknown line"},
        {"song tempo=90\ntrack t instrument=keys\nnotes t A4:32\n", "second header"},
        {"instrument pad len=0.5\ntrack t instrument=pad\nnotes t A4:32\n", "instrument with its own length"},
    };
    // For the bad note, noteFrequency's std::invalid_argument would not satisfy this check, as it
    // is not a std::runtime_error; the parser has to report the mistake as its own kind of error.
    for (const auto& [body, why] : bad) EXPECT_THROW(parse(kInstrument + body), std::runtime_error) << why;
    EXPECT_THROW(parseSong(splitSourceLines("instrument keys\n", "s.song"), "s"), std::runtime_error) << "no header";
}

}  // namespace
}  // namespace soundgen
