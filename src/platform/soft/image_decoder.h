#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <memory>
#include <vector>

#include "platform/soft/sprite_image.h"

// Decodes images on helper threads ahead of need. A backdrop's picture takes longer to decode
// than a frame lasts, so the frame that first draws it (the first of the session, the first
// of a room with new backdrops, the first after a resize) would stall on it; decoded ahead it
// is only taken, and what a frame asks for at once is decoded side by side.
//
// Pictures decoded ahead and not yet taken are held, up to a limit, so that a session that
// never goes where some backdrop is drawn holds little of it.
class ImageDecoder {
public:
    // The pixels, or for a sprite the finished SpriteImage, which a helper can make as well.
    struct Picture {
        std::vector<std::uint32_t> px;
        int width = 0, height = 0;
        bool ok = false;
        std::unique_ptr<SpriteImage> sprite;
        std::size_t bytes() const { return px.size() * sizeof(std::uint32_t) + (sprite ? sprite->bytes() : 0); }
    };
    // Decodes image into the picture; it is called on the helper threads.
    using Decode = std::function<void(int image, Picture& out)>;

    // With no helpers nothing is decoded ahead but by decode_here(): take() finds nothing
    // else and the caller decodes.
    ImageDecoder(Decode decode, int helpers, std::size_t hold_bytes);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Asks for image to be decoded ahead; `now` when it is needed this frame, which puts it
    // first and past the holding limit.
    void ahead(int image, bool now);
    // The image decoded ahead, waited for if a helper is at it; false when no helper has
    // started it (and it is no longer asked for), so that the caller decodes it itself.
    bool take(int image, Picture& out);
    // With no helpers, for a caller with time to spare (a page between its frames): decodes
    // here the first image asked for ahead that may start and that `fits` takes. False when
    // there is none.
    bool decode_here(const std::function<bool(int image)>& fits);

private:
    struct Job {
        int image;
        bool now;
        enum State { waiting, running, done } state = waiting;
        Picture picture;
    };
    void work();
    // The first waiting job a helper may start, or end.
    std::list<Job>::iterator next();

    Decode decode_;
    int helpers_wanted_;
    std::size_t hold_bytes_, held_ = 0;
    std::mutex mutex_;
    std::condition_variable start_, finished_;
    std::list<Job> jobs_;
    bool stop_ = false;
    std::vector<std::thread> helpers_;  // started with the first job
};
