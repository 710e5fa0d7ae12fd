#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Text as a player sees it: grapheme clusters, each one character on the screen however many code
// points it takes (a letter and its accents, a Hangul syllable, a Devanagari consonant with its
// vowel sign, a flag, an emoji family joined by ZWJ), cut as the Unicode text segmentation rules
// cut extended grapheme clusters. A malformed byte is a cluster of its own.

// The end of the cluster that starts at byte i of UTF-8 text (i itself at the text's end).
std::size_t cluster_end(std::string_view text, std::size_t i);
std::size_t cluster_count(std::string_view text);
// The first n clusters of the text, whole.
std::string_view first_clusters(std::string_view text, std::size_t n);
// Whether a cluster is an emoji picture, to be drawn in its own colours from a colour face: a
// character shown as emoji by default or asked to be (U+FE0F), a flag, a keycap, a skin tone.
bool emoji_cluster(std::string_view cluster);

}  // namespace engine
