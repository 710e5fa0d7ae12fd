/*
 * Construction goes in stages, display, context, then a colour renderbuffer on a framebuffer, and
 * returns at the first EGL failure with ok_ still false. What it reached is kept in the handles,
 * which the destructor reads to undo just that. The framebuffer is left bound, so later drawing
 * lands there and pixels() reads it back.
 */
#include "platform/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

GlContext::GlContext(int width, int height) : w_(width), h_(height) {
    const auto platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!platform_display) return;
    EGLDisplay d = platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor) || !eglBindAPI(EGL_OPENGL_ES_API)) return;
    display_ = d;
    const EGLint config[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig c = nullptr;
    EGLint n = 0;
    eglChooseConfig(d, config, &c, 1, &n);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // With no matching config n is 0 and the context is asked for without one.
    EGLContext ctx = eglCreateContext(d, n ? c : nullptr, EGL_NO_CONTEXT, attributes);
    if (ctx == EGL_NO_CONTEXT || !eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) return;
    // Kept only once current, so a non-null context_ tells the destructor that GL calls can be
    // made.
    context_ = ctx;
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GlContext::~GlContext() {
    if (context_) {
        // GL names are deleted while their context is still current, before it is released and
        // destroyed.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colour_);
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    if (display_) eglTerminate(display_);
    eglReleaseThread();
}

std::vector<std::uint32_t> GlContext::pixels() const {
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    glFinish();
    glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows go up from the bottom, its bytes red first.
    std::vector<std::uint32_t> argb(rgba.size());
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const std::uint32_t p = rgba[static_cast<std::size_t>((h_ - 1 - y) * w_ + x)];
            // Red and blue swap, green and alpha stay: read little-endian, 0xFF332211 becomes
            // 0xFF112233.
            argb[static_cast<std::size_t>(y * w_ + x)] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
    return argb;
}
