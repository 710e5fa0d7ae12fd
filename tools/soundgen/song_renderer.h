#pragma once

#include "audio.h"
#include "song.h"

namespace soundgen {

// Renders exactly one loop of the song, not yet normalised. Everything that rings past the loop
// point (held notes, the room) is folded back onto the start, so the file repeats without a seam.
Signal renderSong(const Song& song);

}  // namespace soundgen
