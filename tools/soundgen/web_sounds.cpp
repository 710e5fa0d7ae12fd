// web_sounds: the generated sounds as Ogg Vorbis for the web page, which carries them over the
// network: the WAVs are 5 MB even packed, the Ogg files a tenth of that. Reads <wav-dir>/sounds.txt
// and writes each sound and a sounds.txt naming the new files to <out-dir>.
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Vorbis quality 0..1: the effects are short and bright, the loops soft; 0.4 leaves no artefact
// we could hear on either, and lower saves little more.
constexpr double kQuality = 0.4;

using File = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

bool convert(const std::filesystem::path& from, const std::filesystem::path& to) {
    SF_INFO in_info{};
    File in(sf_open(from.c_str(), SFM_READ, &in_info), &sf_close);
    if (!in) return false;
    std::vector<float> samples(static_cast<std::size_t>(in_info.frames * in_info.channels));
    if (sf_readf_float(in.get(), samples.data(), in_info.frames) != in_info.frames) return false;
    SF_INFO out_info{};
    out_info.samplerate = in_info.samplerate;
    out_info.channels = in_info.channels;
    out_info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    File out(sf_open(to.c_str(), SFM_WRITE, &out_info), &sf_close);
    if (!out) return false;
    double quality = kQuality;
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    return sf_writef_float(out.get(), samples.data(), in_info.frames) == in_info.frames;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: web_sounds <wav-dir> <out-dir>\n";
        return 2;
    }
    const std::filesystem::path from = argv[1], to = argv[2];
    std::ifstream list(from / "sounds.txt");
    if (!list) {
        std::cerr << "web_sounds: cannot read " << (from / "sounds.txt").string() << '\n';
        return 1;
    }
    std::filesystem::create_directories(to);
    std::ostringstream index;
    std::string line;
    int count = 0;
    while (std::getline(list, line)) {
        std::istringstream f(line);
        std::string name, file;
        if (!(f >> name >> file) || name[0] == '#') continue;
        const std::string ogg = std::filesystem::path(file).replace_extension(".ogg").string();
        if (!convert(from / file, to / ogg)) {
            std::cerr << "web_sounds: cannot convert " << (from / file).string() << ": " << sf_strerror(nullptr)
                      << '\n';
            return 1;
        }
        index << name << ' ' << ogg << '\n';
        ++count;
    }
    std::ofstream out(to / "sounds.txt", std::ios::binary);
    out << index.str();
    if (!out.flush()) {
        std::cerr << "web_sounds: cannot write " << (to / "sounds.txt").string() << '\n';
        return 1;
    }
    std::cout << "web_sounds: wrote " << count << " sounds to " << to.string() << '\n';
    return 0;
}
