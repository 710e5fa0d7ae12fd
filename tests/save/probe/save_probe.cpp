// The game's side of the configparser check (configparser_check.py):
//   wd_save_probe write DIR   stores DIR/Save.ini through the game's own save code, with every
//                             tricky text in it as a hat's text and the first ten as highscores
//   wd_save_probe read FILE   prints how the game's INI reader splits FILE, as JSON:
//                             [[section, [[key, value], ...]], ...]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/ini.h"
#include "engine/json.h"
#include "platform/file_storage.h"
#include "save/save_file.h"
#include "save/save_session.h"
#include "save/tricky_texts.h"

namespace {
int write_save(const char* folder) {
    FileStorage disk(folder);
    SaveSession game(disk);
    save_read(game.session);
    const std::vector<TrickyText>& texts = tricky_texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        HatSlot& hat = game.g().hatslot[i % kInventorySlots];
        (i < kInventorySlots ? hat.info : hat.name) = texts[i].text;
        if (i < kScoreRows) game.g().score_array[i] = {texts[i].text, static_cast<double>(100 - i), 7};
    }
    save_write_highscores(game.session);
    save_write_progress(game.session, true);
    return 0;
}

int read_save(const char* file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::fprintf(stderr, "wd_save_probe: cannot read %s\n", file), 1;
    std::ostringstream text;
    text << in.rdbuf();
    const engine::Ini ini = engine::Ini::parse(text.str());
    engine::Json out;
    out.begin_array();
    for (const engine::Ini::Section& s : ini.sections()) {
        out.begin_array().value(s.name).begin_array();
        for (const engine::Ini::Entry& e : s.entries) out.begin_array().value(e.key).value(e.value).end_array();
        out.end_array().end_array();
    }
    out.end_array();
    std::fwrite(out.str().data(), 1, out.str().size(), stdout);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace std::string_view_literals;
    if (argc == 3 && argv[1] == "write"sv) return write_save(argv[2]);
    if (argc == 3 && argv[1] == "read"sv) return read_save(argv[2]);
    std::fprintf(stderr, "usage: wd_save_probe write DIR | read FILE\n");
    return 2;
}
