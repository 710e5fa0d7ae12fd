#pragma once
#include <cstdint>
#include <vector>

// An OpenGL ES 3 context with no window (EGL's surfaceless platform, Mesa's driver) drawing into
// a framebuffer of its own, for holding the GPU renderer against the software one.
class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    bool ok() const { return ok_; }
    // The framebuffer's pixels as 0xAARRGGBB, top row first, as the software renderer's output.
    std::vector<std::uint32_t> pixels() const;

private:
    int w_, h_;
    bool ok_ = false;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, colour_ = 0;
};
