#pragma once

namespace artgen {

// A pixel rectangle; right and bottom are exclusive, as the engine expects.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace artgen
