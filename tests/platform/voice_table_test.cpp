#include "platform/voice_table.h"

#include <gtest/gtest.h>

#include <vector>

// The voices every sound backend shares: which one a new sound takes, and the sounds' gains.
TEST(VoiceTable, ANewSoundTakesAFreeVoiceElseTheLowestPriorityBelowItsOwn) {
    VoiceTable t;
    std::vector<bool> busy(VoiceTable::kVoices, true);
    auto sounding = [&](int v) { return static_cast<bool>(busy[static_cast<std::size_t>(v)]); };
    for (int v = 0; v < VoiceTable::kVoices; ++v) t.take(v, "loop", 5);
    t.take(3, "step", 2);
    t.take(9, "step", 1);
    struct Case {
        int priority, free_voice, voice;
    };
    const Case cases[] = {
        {0, -1, -1},  // nothing plays below 0: not played
        {1, -1, -1},  // equal priority is not stolen
        {2, -1, 9},   // priority 1 is below 2, priority 2 is not
        {9, -1, 9},   // the lowest of those below
        {0, 12, 12},  // a voice that has gone quiet comes first, whatever the priority
    };
    for (const Case& c : cases) {
        if (c.free_voice >= 0) busy[static_cast<std::size_t>(c.free_voice)] = false;
        EXPECT_EQ(t.pick(c.priority, sounding), c.voice) << c.priority;
    }
    EXPECT_TRUE(t.plays(3, "step"));
    EXPECT_FALSE(t.plays(4, "step"));
    EXPECT_FALSE(t.plays(VoiceTable::kVoices, "loop"));
}

TEST(VoiceTable, ASoundsGainIsOneUntilSetAndStaysWithinZeroAndOne) {
    VoiceTable t;
    EXPECT_EQ(t.gain_of("theme"), 1.0);
    for (const auto& [set, kept] : {std::pair{0.5, 0.5}, std::pair{-0.2, 0.0}, std::pair{1.7, 1.0}}) {
        t.set_gain("theme", set);
        EXPECT_EQ(t.gain_of("theme"), kept) << set;
    }
    EXPECT_EQ(t.gain_of("other"), 1.0);
}
