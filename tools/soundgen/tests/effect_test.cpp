/*
 * Feeds recipe text through line splitting and effect parsing, then checks the structures that
 * come out. A sound line opens an effect and the layer lines after it join that effect, in order.
 * The tests also fix how variants turn into output names and which mistakes must stop the parse.
 */
#include "effect.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soundgen {
namespace {

// Both steps run here, so a test that expects a throw accepts it from either one.
std::vector<Effect> parse(const std::string& text) { return parseEffects(splitSourceLines(text, "fx.txt")); }

TEST(ParseEffects, GroupsLayersUnderTheirSound) {
    auto effects = parse(
        "sound name=a tail=0.1 echo=0.1:0.3:0.2 reverb=0.2:0.6\n"
        "layer f=100\n"
        "layer f=200\n"
        "sound name=b variants=3 pitchvar=2 timevar=0.1\n"
        "layer wave=noise\n");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].name, "a");
    ASSERT_EQ(effects[0].layers.size(), 2u);
    EXPECT_DOUBLE_EQ(effects[0].layers[1].freq.at(0.0), 200.0);
    EXPECT_DOUBLE_EQ(effects[0].tail, 0.1);
    EXPECT_DOUBLE_EQ(effects[0].echoDelay, 0.1);
    EXPECT_DOUBLE_EQ(effects[0].echoFeedback, 0.3);
    EXPECT_DOUBLE_EQ(effects[0].echoMix, 0.2);
    EXPECT_DOUBLE_EQ(effects[0].reverbMix, 0.2);
    EXPECT_DOUBLE_EQ(effects[0].reverbSize, 0.6);
    EXPECT_EQ(effects[1].layers.size(), 1u);
    EXPECT_DOUBLE_EQ(effects[1].pitchVariance, 2.0);
    EXPECT_DOUBLE_EQ(effects[1].timeVariance, 0.1);
}

TEST(ParseEffects, VariantsAreNumberedFromOne) {
    // A bare layer line is valid because every layer key has a default. The two-digit suffix
    // appears for variants=3, while a sound that sets no variants keeps its plain name.
    auto effects = parse("sound name=sfx_step variants=3\nlayer\nsound name=sfx_one\nlayer\n");
    EXPECT_EQ(effects[0].outputNames(), (std::vector<std::string>{"sfx_step01", "sfx_step02", "sfx_step03"}));
    EXPECT_EQ(effects[1].outputNames(), std::vector<std::string>{"sfx_one"});
}

TEST(ParseEffects, RejectsMistakes) {
    // Each text is otherwise well formed, so its one mistake has to cause the throw. In the
    // collision case, s with two variants would produce s01, which the first sound already uses.
    // The keytrack case sets a filter and cutoff because keytrack without a filter is refused for
    // another reason.
    const char* bad[] = {
        "layer f=100\n",                                            // no sound yet
        "sound name=a\n",                                           // sound without layers
        "sound name=a\nlayer\nsound name=a\nlayer\n",               // duplicate
        "sound name=s01\nlayer\nsound name=s variants=2\nlayer\n",  // variant collides with a name
        "sound name=Bad-Name\nlayer\n",
        "sound\nlayer\n",
        "sound name=a colour=red\nlayer\n",
        "sound name=a\nlayer f=100 colour=red\n",
        "sound name=a echo=0.1:0.3\nlayer\n",
        "sound name=a echo=0.1:1.0:0.5\nlayer\n",  // feedback 1 never dies away
        "sound name=a reverb=0.2:1.5\nlayer\n",
        "sound name=a\nlayer filter=lp cut=500 keytrack=1\n",  // effects have no note to follow
        "effect name=a\n",
    };
    for (const char* text : bad) EXPECT_THROW(parse(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace soundgen
