// Writes the web page's pictures: every PNG the manifests name, as lossless WebP (about half the
// bytes), and the manifests naming the WebP files instead. Each picture is read back through the
// page's own decoder and must give the PNG's very pixels, or the build fails: the page then
// draws exactly what the desktop draws.
//
// usage: web_pictures ASSET_DIR OUT_DIR
// OUT_DIR is kept between builds: a picture already written and newer than its PNG is not made
// again, and a picture the manifest no longer names is removed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/soft/webp_decoder.h"
#include "webp_encode.h"

namespace fs = std::filesystem;

namespace {
// The slowest and smallest setting: it runs once a build, the page is fetched on every visit.
constexpr int kEffort = 9;

bool read_png(const fs::path& file, std::vector<std::uint32_t>& argb, int& w, int& h) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return false;
    w = s->w;
    h = s->h;
    argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool ok = SDL_ConvertPixels(w, h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                                      argb.data(), w * 4) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Converts one picture; an empty answer is success.
std::string convert(const fs::path& png, const fs::path& webp) {
    std::error_code ec;
    if (fs::exists(webp, ec) && fs::last_write_time(webp, ec) >= fs::last_write_time(png, ec) && !ec) return {};
    std::vector<std::uint32_t> argb;
    int w = 0, h = 0;
    if (!read_png(png, argb, w, h)) return "cannot read " + png.string() + ": " + IMG_GetError();
    std::vector<std::uint8_t> packed;
    if (!encode_webp_lossless(argb, w, h, kEffort, packed)) return "cannot encode " + png.string();
    std::vector<std::uint32_t> back;
    int bw = 0, bh = 0;
    std::string why;
    if (!decode_webp(packed.data(), packed.size(), back, bw, bh, why) || bw != w || bh != h || back != argb)
        return "the page's decoder does not give back " + png.string() + (why.empty() ? "" : ": " + why);
    fs::create_directories(webp.parent_path(), ec);
    const fs::path part = webp.string() + ".part";
    {
        std::ofstream f(part, std::ios::binary);
        f.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
        if (!f) return "cannot write " + part.string();
    }
    fs::rename(part, webp, ec);
    return ec ? "cannot write " + webp.string() : std::string();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_pictures ASSET_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path in = argv[1], out = argv[2];
    // Every word of a manifest ending in .png is a picture's path; the main manifest names the
    // manifests of the other densities, which are rewritten alike.
    std::vector<std::string> pictures;
    std::vector<std::pair<std::string, std::string>> rewritten;  // manifest, its new text
    std::vector<std::string> manifests{"manifest.txt"};
    for (std::size_t k = 0; k < manifests.size(); ++k) {
        std::ifstream manifest(in / manifests[k]);
        if (!manifest) {
            std::fprintf(stderr, "web_pictures: no %s in %s\n", manifests[k].c_str(), in.c_str());
            return 1;
        }
        std::ostringstream text;
        for (std::string line; std::getline(manifest, line);) {
            std::istringstream words(line);
            std::string word, sep;
            std::ostringstream o;
            if (line.empty() || line[0] == '#') {
                text << line << '\n';
                continue;
            }
            if (line.rfind("density ", 0) == 0) {
                std::string density, file;
                words >> word >> density >> file;
                manifests.push_back(file);
                text << line << '\n';
                continue;
            }
            while (words >> word) {
                if (word.size() > 4 && word.compare(word.size() - 4, 4, ".png") == 0) {
                    pictures.push_back(word.substr(0, word.size() - 4));
                    word = pictures.back() + ".webp";
                }
                o << sep << word;
                sep = " ";
            }
            text << o.str() << '\n';
        }
        rewritten.emplace_back(manifests[k], text.str());
    }
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());

    // The pictures are encoded side by side; the largest take seconds each.
    std::atomic<std::size_t> next{0};
    std::mutex failures_lock;
    std::vector<std::string> failures;
    std::vector<std::thread> workers;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i)
        workers.emplace_back([&] {
            for (std::size_t k; (k = next++) < pictures.size();) {
                const std::string why = convert(in / (pictures[k] + ".png"), out / (pictures[k] + ".webp"));
                if (why.empty()) continue;
                std::lock_guard<std::mutex> lock(failures_lock);
                failures.push_back(why);
            }
        });
    for (std::thread& t : workers) t.join();
    for (const std::string& f : failures) std::fprintf(stderr, "web_pictures: %s\n", f.c_str());
    if (!failures.empty()) return 1;

    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(out, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path p = it->path();
        if (p.extension() != ".webp") continue;
        const std::string name = p.lexically_relative(out).replace_extension().generic_string();
        if (!std::binary_search(pictures.begin(), pictures.end(), name)) fs::remove(p, ec);
    }

    for (const auto& [name, text] : rewritten) {
        fs::create_directories((out / name).parent_path(), ec);
        std::ofstream m(out / name);
        m << text;
        if (!m) {
            std::fprintf(stderr, "web_pictures: cannot write %s\n", (out / name).c_str());
            return 1;
        }
    }
    return 0;
}
