/*
 * Reads a song's text lines into a Song ready to render. parseSong feeds each line to one
 * SongParser, which picks a handler by the first word; finish then checks the tracks and repeats
 * their notes to fill the loop. The 'song' line must come first, and names must be defined before
 * they are used: an instrument before its track, a chord before the notes that play it, a track
 * before its notes or hits.
 */
#include "song.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "audio.h"
#include "key_values.h"
#include "note.h"
#include "number.h"

namespace soundgen {

// Rounds the step's absolute time instead of adding up a rounded step length, so errors don't
// accumulate. At 120 beats per minute, 4 steps per beat and 44.1 kHz a step is 5512.5 samples:
// step 1 lands on 5513 and step 2 on 11025.
std::size_t Song::stepSample(std::size_t step) const {
    return static_cast<std::size_t>(std::llround(static_cast<double>(step) * stepSeconds() * kSampleRate));
}

namespace {

struct HitMark {
    char mark;
    double velocity;  // 0 is a rest
};

constexpr std::array<HitMark, 4> kHitMarks{{{'X', 1.0}, {'x', 0.7}, {'o', 0.4}, {'.', 0.0}}};

using Chords = std::map<std::string, std::vector<double>, std::less<>>;

// Keeps empty pieces, so "C4::1" gives three parts and an empty text gives one; the callers' note
// and number parsing rejects them. The views point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = std::min(text.find(separator, begin), text.size());
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

// Holds the song being built and the chord table. The table isn't needed after parsing, because
// notes store frequencies and not chord names.
class SongParser {
public:
    explicit SongParser(const std::string& name) { song_.name = name; }

    void line(const SourceLine& line) {
        // Needs at least one word on the line; splitSourceLines drops lines without any.
        const std::string& keyword = line.words.front();
        if (keyword == "song") return header(line);
        if (!sawHeader_) fail(line, "a song starts with its 'song' line");
        if (keyword == "chord") return chord(line);
        if (keyword == "instrument") return instrument(line);
        if (keyword == "track") return track(line);
        if (keyword == "notes") return notes(line);
        if (keyword == "hits") return hits(line);
        fail(line, "unknown line '" + keyword + "'");
    }

    // Call once, after the last line: it moves the song out of the parser.
    Song finish() {
        if (!sawHeader_) throw std::runtime_error(song_.name + ": empty song");
        if (song_.tracks.empty()) throw std::runtime_error(song_.name + ": a song needs tracks");
        for (Track& track : song_.tracks) {
            std::string where = song_.name + " track '" + track.name + "'";
            // Must come before the remainder below, which would otherwise divide by zero.
            if (track.steps == 0) throw std::runtime_error(where + " has no notes");
            // A track longer than the loop fails here as well: 16 % 32 is 16, not 0.
            if (song_.loopSteps % track.steps != 0) {
                throw std::runtime_error(where + " is " + std::to_string(track.steps) +
                                         " steps long, which does not divide the loop of " +
                                         std::to_string(song_.loopSteps));
            }
            // Taken before copying starts, because push_back grows the list and only the notes as
            // written may be repeated. A 16-step track in a 64-step loop gets copies at offsets
            // 16, 32 and 48.
            std::size_t written = track.notes.size();
            for (std::size_t offset = track.steps; offset < song_.loopSteps; offset += track.steps) {
                for (std::size_t i = 0; i < written; ++i) {
                    SongNote copy = track.notes[i];
                    copy.step += offset;
                    track.notes.push_back(copy);
                }
            }
        }
        return std::move(song_);
    }

private:
    // Being noreturn lets note and number end in a call to it without returning a value.
    [[noreturn]] static void fail(const SourceLine& line, const std::string& message) {
        throw std::runtime_error(line.where + ": " + message);
    }

    void header(const SourceLine& line) {
        if (sawHeader_) fail(line, "only one 'song' line");
        sawHeader_ = true;
        KeyValues keys(line, 1);
        song_.tempo = keys.number("tempo", 120.0, 30.0, 300.0);
        song_.stepsPerBeat = keys.integer("steps_per_beat", 4, 1, 12);
        int bars = keys.integer("bars", 4, 1, 64);
        int beats = keys.integer("beats", 4, 1, 16);
        // Four bars of four beats with four steps per beat make 64 steps.
        song_.loopSteps = static_cast<std::size_t>(bars * beats * song_.stepsPerBeat);
        song_.tail = keys.number("tail", song_.tail, 0.0, 10.0);
        song_.roomSize = keys.number("room", song_.roomSize, 0.0, 1.0);
        song_.roomDamp = keys.number("damp", song_.roomDamp, 0.0, 1.0);
        song_.peakDb = keys.number("peak", song_.peakDb, -24.0, -0.1);
        keys.finish();
    }

    void chord(const SourceLine& line) {
        if (line.words.size() != 3) fail(line, "chord <name> <note,note,...>");
        const std::string& name = line.words[1];
        // chordOrNote looks for chords first, so a chord named "A4" would hide the note, and "r"
        // already means a rest.
        if (name == "r" || isNote(name)) fail(line, "chord name '" + name + "' looks like a note");
        chords_[name] = pitches(line, line.words[2]);
    }

    void instrument(const SourceLine& line) {
        if (line.words.size() < 2) fail(line, "instrument <name> <layer keys>");
        KeyValues keys(line, 2);
        if (keys.has("len")) keys.fail("an instrument's notes set how long it is held; drop len=");
        // Lines with the same instrument name add up, each contributing one layer.
        song_.instruments[line.words[1]].push_back(parseLayer(keys, 1.0));
        keys.finish();
    }

    void track(const SourceLine& line) {
        if (line.words.size() < 2) fail(line, "track <name> instrument=<name> [gain= send= pitch=]");
        KeyValues keys(line, 2);
        Track track;
        track.name = line.words[1];
        track.instrument = keys.text("instrument", "");
        // renderTrack looks the instrument up with at(), which relies on this check.
        if (!song_.instruments.contains(track.instrument)) {
            keys.fail("track needs instrument= naming an instrument defined above");
        }
        track.gain = keys.number("gain", 1.0, 0.0, 4.0);
        track.send = keys.number("send", 0.0, 0.0, 1.0);
        if (keys.has("pitch")) track.pitch = note(line, keys.text("pitch", ""));
        keys.finish();
        // findTrack returns the first match, so a second track of the same name could never be
        // given notes.
        if (findTrack(track.name)) fail(line, "track '" + track.name + "' defined twice");
        song_.tracks.push_back(track);
    }

    // Appends at track.steps, so several lines for one track play one after the other.
    void notes(const SourceLine& line) {
        Track& track = trackFor(line);
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            std::vector<std::string_view> parts = split(line.words[i], ':');
            if (parts.size() < 2 || parts.size() > 3) {
                fail(line, "note is pitch:steps[:velocity], got '" + line.words[i] + "'");
            }
            std::size_t steps = wholeSteps(line, parts[1]);
            double velocity = parts.size() == 3 ? number(line, parts[2]) : 1.0;
            if (parts[0] != "r") {
                // The tones of a chord share a start, length and velocity; each becomes a note of
                // its own.
                for (double freq : chordOrNote(line, parts[0]))
                    track.notes.push_back({track.steps, steps, freq, velocity});
            }
            // Advances once per word, whatever the number of tones, and for rests too. On a new
            // track "A4:2 r:2 C5:4" starts notes at steps 0 and 4 and leaves the length at 8.
            track.steps += steps;
        }
    }

    void hits(const SourceLine& line) {
        Track& track = trackFor(line);
        // Zero is the field's initial value, so it means the track line gave no pitch.
        if (track.pitch <= 0.0) fail(line, "a hit track needs pitch= on its track line");
        for (std::size_t i = 2; i < line.words.size(); ++i) {
            for (char c : line.words[i]) {
                if (c == '|') continue;  // bar lines are only for the reader
                auto mark =
                    std::find_if(kHitMarks.begin(), kHitMarks.end(), [c](const HitMark& m) { return m.mark == c; });
                if (mark == kHitMarks.end()) fail(line, std::string("unknown hit mark '") + c + "' (use X x o . |)");
                // Each hit is held for one step, and a rest only moves on. "X..x" on a new track
                // adds hits at steps 0 and 3 and makes it 4 steps long.
                if (mark->velocity > 0.0) track.notes.push_back({track.steps, 1, track.pitch, mark->velocity});
                ++track.steps;
            }
        }
    }

    // The pointer leads into song_.tracks and may dangle once another track is added, so don't
    // keep it beyond the current line.
    Track* findTrack(std::string_view name) {
        for (Track& track : song_.tracks) {
            if (track.name == name) return &track;
        }
        return nullptr;
    }

    Track& trackFor(const SourceLine& line) {
        // Asking for three words protects words[1] and also refuses a line that names a track but
        // gives it nothing to play.
        Track* track = line.words.size() >= 3 ? findTrack(line.words[1]) : nullptr;
        if (!track) fail(line, line.words.front() + " <track> ... needs a track defined above");
        return *track;
    }

    static bool isNote(std::string_view text) {
        try {
            noteFrequency(text);
            return true;
        } catch (const std::invalid_argument&) {
            return false;
        }
    }

    static double note(const SourceLine& line, std::string_view text) {
        try {
            return noteFrequency(text);
        } catch (const std::invalid_argument& e) {
            fail(line, e.what());
        }
    }

    // Reads a velocity, limits included, despite the general name.
    static double number(const SourceLine& line, std::string_view text) {
        try {
            double value = parseNumber(text);
            // fail throws std::runtime_error, which the handler below doesn't catch, so the
            // message gets its place only once.
            if (value <= 0.0 || value > 2.0) fail(line, "velocity must be above 0 and at most 2");
            return value;
        } catch (const std::invalid_argument& e) {
            fail(line, e.what());
        }
    }

    static std::size_t wholeSteps(const SourceLine& line, std::string_view text) {
        double value = 0.0;
        try {
            value = parseNumber(text);
        } catch (const std::invalid_argument& e) {
            fail(line, e.what());
        }
        if (value < 1.0 || value != std::floor(value)) fail(line, "steps must be a whole number of at least 1");
        return static_cast<std::size_t>(value);
    }

    static std::vector<double> pitches(const SourceLine& line, std::string_view text) {
        std::vector<double> freqs;
        for (std::string_view part : split(text, ',')) freqs.push_back(note(line, part));
        return freqs;
    }

    // Text that isn't a chord name is read as a comma-separated list, so "C4,E4,G4" works without
    // a chord line.
    std::vector<double> chordOrNote(const SourceLine& line, std::string_view text) const {
        // The map's transparent std::less<> allows this lookup by string_view without building a
        // string.
        auto chord = chords_.find(text);
        if (chord != chords_.end()) return chord->second;
        return pitches(line, text);
    }

    Song song_;
    Chords chords_;
    bool sawHeader_ = false;
};

}  // namespace

Song parseSong(const std::vector<SourceLine>& lines, const std::string& name) {
    SongParser parser(name);
    for (const SourceLine& line : lines) parser.line(line);
    return parser.finish();
}

}  // namespace soundgen
