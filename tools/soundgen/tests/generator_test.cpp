#include "generator.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "loop_probe.h"
#include "probe.h"
#include "song.h"
#include "source_line.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;

struct Loaded {
    std::vector<short> pcm;
    int channels = 0;
    int rate = 0;
    double seconds() const { return static_cast<double>(pcm.size()) / rate; }
    Signal signal() const {
        Signal out;
        for (short s : pcm) out.push_back(s / 32768.0);
        return out;
    }
};

Loaded load(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    Loaded loaded{std::vector<short>(static_cast<std::size_t>(info.frames * info.channels)), info.channels,
                  info.samplerate};
    sf_read_short(file, loaded.pcm.data(), static_cast<sf_count_t>(loaded.pcm.size()));
    sf_close(file);
    return loaded;
}

double peakDb(const Loaded& wav) {
    int peak = 0;
    for (short s : wav.pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20.0 * std::log10(peak / 32767.0);
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Renders the shipped recipes once for the whole suite; it is the slow part.
class ShippedSounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = scratchDir("a");
        try {
            sounds_ = generateSounds(WD_SOUND_SOURCE_DIR, dir_);
        } catch (const std::exception& e) {
            error_ = e.what();
        }
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override { ASSERT_EQ(error_, ""); }

    // ctest runs each case in its own process, possibly side by side, so each gets its own folder.
    static fs::path scratchDir(const std::string& tag) {
        fs::path dir = fs::temp_directory_path() / ("soundgen_test_" + std::to_string(::getpid()) + "_" + tag);
        fs::remove_all(dir);
        return dir;
    }

    static const GeneratedSound* find(const std::string& name) {
        auto it = std::find_if(sounds_.begin(), sounds_.end(), [&](const GeneratedSound& s) { return s.name == name; });
        return it == sounds_.end() ? nullptr : &*it;
    }

    static inline fs::path dir_;
    static inline std::vector<GeneratedSound> sounds_;
    static inline std::string error_;
};

// Every name the game asks for, with the length it has to fit in.
struct Expected {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

constexpr double kShortest = 0.05;
constexpr double kLongest = 1.2;

const Expected kExpected[] = {
    {"sfx_jump01", kShortest, kLongest},   {"sfx_fall01", kShortest, kLongest}, {"sfx_step01", kShortest, kLongest},
    {"sfx_step02", kShortest, kLongest},   {"sfx_step03", kShortest, kLongest}, {"sfx_step04", kShortest, kLongest},
    {"sfx_step05", kShortest, kLongest},   {"sfx_flap01", kShortest, kLongest}, {"sfx_flap02", kShortest, kLongest},
    {"sfx_flap03", kShortest, kLongest},   {"sfx_flap04", kShortest, kLongest}, {"sfx_flap05", kShortest, kLongest},
    {"sfx_break01", kShortest, kLongest},  {"sfx_death", kShortest, kLongest},  {"sfx_death_meow", kShortest, kLongest},
    {"sfx_point01", kShortest, kLongest},  {"sfx_item", kShortest, kLongest},   {"sfx_owl01", kShortest, kLongest},
    {"sfx_shop_buy", kShortest, kLongest}, {"sfx_ready", kShortest, kLongest},  {"msc_indoors", 20.0, 30.0},
    {"msc_ambience_01", 15.0, 25.0},       {"msc_running_theme", 15.0, 25.0},
};

TEST_F(ShippedSounds, EveryNameTheGameUsesExistsWithAFittingLength) {
    for (const Expected& e : kExpected) {
        const GeneratedSound* sound = find(e.name);
        ASSERT_NE(sound, nullptr) << e.name;
        Loaded wav = load(dir_ / sound->file);
        EXPECT_EQ(wav.rate, 44100) << e.name;
        EXPECT_EQ(wav.channels, 1) << e.name;
        EXPECT_GE(wav.seconds(), e.minSeconds) << e.name;
        EXPECT_LE(wav.seconds(), e.maxSeconds) << e.name;
    }
}

TEST_F(ShippedSounds, IndexListsEveryFileOnce) {
    std::ifstream index(dir_ / "sounds.txt");
    std::map<std::string, std::string> listed;
    std::string name, file;
    while (index >> name >> file) {
        EXPECT_TRUE(listed.emplace(name, file).second) << name;
        EXPECT_TRUE(fs::is_regular_file(dir_ / file)) << file;
    }
    EXPECT_EQ(listed.size(), sounds_.size());
    for (const GeneratedSound& sound : sounds_) EXPECT_EQ(listed[sound.name], sound.file);
}

TEST_F(ShippedSounds, EffectsPeakNearMinusThreeAndStartAndEndSilent) {
    for (const GeneratedSound& sound : sounds_) {
        if (!sound.name.starts_with("sfx_")) continue;
        Loaded wav = load(dir_ / sound.file);
        ASSERT_FALSE(wav.pcm.empty()) << sound.name;
        EXPECT_NEAR(peakDb(wav), -3.0, 0.1) << sound.name;
        EXPECT_EQ(wav.pcm.front(), 0) << sound.name;
        EXPECT_EQ(wav.pcm.back(), 0) << sound.name;
    }
}

// The loops follow one another from room to room and the ambience plays under the theme, so none
// may stand out; each song's peak= sets its level.
// Loudness as the game plays the loops: the running theme at half gain, the others at full. The
// menu loop and the theme sit level with each other, and the run room's ambience well under the
// theme it plays beneath.
TEST_F(ShippedSounds, MusicPeaksBelowMinusOneAndTheLoopsSitAsTheGameMixesThem) {
    const std::map<std::string, double> kGameGainDb{
        {"msc_indoors", 0.0}, {"msc_running_theme", 20.0 * std::log10(0.5)}, {"msc_ambience_01", 0.0}};
    std::map<std::string, double> heard;
    for (const GeneratedSound& sound : sounds_) {
        if (!sound.name.starts_with("msc_")) continue;
        Loaded wav = load(dir_ / sound.file);
        ASSERT_FALSE(wav.pcm.empty()) << sound.name;
        EXPECT_LT(peakDb(wav), -1.0) << sound.name;
        Signal loop = wav.signal();
        ASSERT_TRUE(kGameGainDb.count(sound.name)) << sound.name;
        heard[sound.name] = 20.0 * std::log10(test::rms(loop, 0, loop.size())) + kGameGainDb.at(sound.name);
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_LT(std::abs(heard["msc_indoors"] - heard["msc_running_theme"]), 1.5);
    const double under = heard["msc_running_theme"] - heard["msc_ambience_01"];
    EXPECT_GT(under, 4.0);
    EXPECT_LT(under, 9.0);
}

// Each loop as the game plays it, end into start: the wrap is no bigger a step than the music's
// own, nothing in any band changes across the loop point more than across its own beat lines,
// and no click stands out anywhere, note starts and ends included.
TEST_F(ShippedSounds, MusicLoopsWrapCleanlyAndNeverClick) {
    for (const GeneratedSound& sound : sounds_) {
        if (!sound.name.starts_with("msc_")) continue;
        Song song = parseSong(readSourceLines(fs::path(WD_SOUND_SOURCE_DIR) / (sound.name + ".song")), sound.name);
        Loaded wav = load(dir_ / sound.file);
        ASSERT_EQ(wav.pcm.size(), song.loopSamples()) << sound.name;
        test::LoopProbe probe(wav.signal());
        EXPECT_LE(probe.seamJump(), 1.0) << sound.name;
        EXPECT_LE(probe.seamExcess(song.stepSample(static_cast<std::size_t>(song.stepsPerBeat))), test::kSeamSlackDb)
            << sound.name;
        EXPECT_LE(probe.worstClick(), test::kClickLimit) << sound.name;
    }
}

TEST_F(ShippedSounds, AllTogetherStayUnderSixMegabytes) {
    std::uintmax_t total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) total += entry.file_size();
    EXPECT_LT(total, 6u * 1000 * 1000);
}

TEST_F(ShippedSounds, RenderingAgainGivesTheSameBytes) {
    fs::path again = scratchDir("b");
    generateSounds(WD_SOUND_SOURCE_DIR, again);
    for (const GeneratedSound& sound : sounds_) {
        EXPECT_EQ(bytesOf(dir_ / sound.file), bytesOf(again / sound.file)) << sound.name;
    }
    EXPECT_EQ(bytesOf(dir_ / "sounds.txt"), bytesOf(again / "sounds.txt"));
    fs::remove_all(again);
}

}  // namespace
}  // namespace soundgen
