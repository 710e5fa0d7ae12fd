#include <gtest/gtest.h>

#include "engine/ini.h"
#include "fixture.h"
#include "hats/hat_catalogue.h"
#include "save/save_file.h"
#include "save_layout.h"
#include "save_session.h"

namespace {
// Boots a fresh game on the given save folder and returns it after the title has started.
std::unique_ptr<GameRun> boot_with(const MemoryStorage& files) {
    auto run = std::make_unique<GameRun>("rm_menu");
    // GameRun boots at construction; boot again on the files we were given.
    run->storage.files = files.files;
    // This second read replaces the globals that construction loaded; without it the run would
    // keep the values from its own boot.
    save_read(*run->session);
    return run;
}
}  // namespace

TEST(SaveFile, ALaterBootReadsTheFirstLaunchsFile) {
    GameRun first("rm_menu");
    first.run_to(1);
    auto second = boot_with(first.storage);
    // 100 proves the file was read, since a missing rankmaxexp reads as 0; likewise the set "none"
    // below, where a missing one reads "Loser set!".
    EXPECT_EQ(second->g().rankmaxexp, 100);
    EXPECT_EQ(second->g().equippedhat, 70);
    EXPECT_EQ(second->g().hatslot[3].set, "none");
    // No highscore was ever stored: the rows read as their missing-key defaults.
    for (const ScoreRow& r : second->g().score_array) {
        // A stored row that nobody filled reads "-", so this name shows that the key is absent.
        EXPECT_EQ(r.name, "Tulvi");
        EXPECT_EQ(r.points, 0);
    }
}

TEST(SaveFile, MissingKeysReadTheirDefaults) {
    MemoryStorage files;
    // Slot 0 has a section that lacks most keys, slot 1 has no section at all; both must fall back
    // key by key.
    files.files["Save.ini"] = "[level]\nrank=3\nrankexp=12\n[items0]\nitemid=7\n";
    auto run = boot_with(files);
    EXPECT_EQ(run->g().rank, 3);
    EXPECT_EQ(run->g().rankmaxexp, 0);
    EXPECT_EQ(run->g().hatslot[0].itemid, 7);
    EXPECT_EQ(run->g().hatslot[0].info, "Oops! No info for you! Ha!");
    EXPECT_EQ(run->g().hatslot[0].maxexp, 100);
    EXPECT_EQ(run->g().hatslot[1].name, "Hat and mr.nobody!");
    EXPECT_EQ(run->g().hatslot[1].set, "Loser set!");
    EXPECT_EQ(run->g().equippedhat, 70);
}

TEST(SaveFile, ValuesReadBackAsWrittenAndWritesLeaveOtherSections) {
    GameRun run("rm_menu");
    run.run_to(1);
    run.g().rankexp = 123.45;
    // Zeros and empty texts differ from the missing-key defaults (maxexp 100, set "Loser set!"),
    // so a stored empty value taken for a missing one would show up below.
    run.g().hatslot[2] = HatSlot{0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""};  // a slot emptied by a sale
    // Quotes, an equals sign and brackets all mean something in INI syntax, so the name must
    // survive both quoting and parsing.
    run.g().score_array[0] = {"Mr \"Whiskers\" = [1]", 42, 75};
    save_write_highscores(*run.session);
    // Copied before the progress write, so that the check for [hcodes] judges the score write
    // alone.
    const std::string after_scores = run.storage.files["Save.ini"];
    save_write_progress(*run.session, false);
    const engine::Ini ini = engine::Ini::parse(run.storage.files["Save.ini"]);
    EXPECT_EQ(ini.string("highscore0", "name", ""), "Mr \"Whiskers\" = [1]");
    EXPECT_NE(after_scores.find("[hcodes]"), std::string::npos);  // the score write kept the codes

    auto again = boot_with(run.storage);
    // Compared exactly: the stored text must carry enough digits to give back the same double.
    EXPECT_EQ(again->g().rankexp, 123.45);
    EXPECT_EQ(again->g().hatslot[2].maxexp, 0);
    EXPECT_EQ(again->g().hatslot[2].level, 0);
    EXPECT_EQ(again->g().hatslot[2].set, "");
    EXPECT_EQ(again->g().score_array[0].name, "Mr \"Whiskers\" = [1]");
    EXPECT_EQ(again->g().score_array[0].time, 75);
    EXPECT_EQ(again->g().score_array[1].name, "-");
}

// What a damaged or hand-edited value reads as: anything that is not a finite number reads as
// the key's missing-key default; the rank alone is put back on 0-32 and rounded down.
TEST(SaveFile, BadNumbersReadAsStatedDefaults) {
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        const char* reads;
    };
    const Case cases[] = {
        {"items0", "maxexp", "nan", "100"},    {"items0", "maxexp", "-nan", "100"},
        {"items0", "maxexp", "inf", "100"},    {"items0", "maxexp", "-infinity", "100"},
        {"items0", "maxexp", "1e999", "100"},  {"items0", "maxexp", "-1e999", "100"},
        {"items0", "maxexp", "1e-400", "100"}, {"items0", "maxexp", "0x10", "100"},
        {"items0", "maxexp", "12abc", "100"},  {"items0", "maxexp", "1,5", "100"},
        {"items0", "maxexp", "+5", "100"},     {"items0", "maxexp", "", "100"},
        {"items0", "maxexp", "\"\"", "100"},   {"items0", "maxexp", "\"12", "100"},
        {"items0", "maxexp", "\"12\"", "12"},  {"items0", "maxexp", " 12 ", "12"},
        {"items0", "maxexp", "1.5e3", "1500"}, {"items0", "level", "-0", "0"},
        {"items4", "level", "words", "1"},     {"equipped", "activehatsprite", "seventy", "70"},
        {"money", "cash", "1e308", "1e+308"},  {"money", "cash", "-12.25", "-12.25"},
        {"hcodes", "randombox", "true", "0"},  {"highscore9", "time", "0b101", "0"},
        {"level", "rankmaxexp", "nan", "0"},   {"level", "rank", "-1", "0"},
        {"level", "rank", "-0.5", "0"},        {"level", "rank", "-1e300", "0"},
        {"level", "rank", "33", "32"},         {"level", "rank", "1e300", "32"},
        {"level", "rank", "2.7", "2"},         {"level", "rank", "32.99", "32"},
        {"level", "rank", "17", "17"},         {"level", "rank", "nan", "0"},
        {"level", "rank", "1e999", "0"},       {"level", "rank", "inf", "0"},
    };
    for (const Case& c : cases) {
        MemoryStorage files;
        files.files[kSaveFile] = std::string("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n";
        SaveSession game(files);
        save_read(game.session);
        EXPECT_EQ(saved_value(game.g(), std::string(c.section) + "." + c.key), c.reads)
            << "[" << c.section << "] " << c.key << "=" << c.stored;
    }
}

// A file that starts with a byte-order mark boots as the same file without one, and the next
// write keeps the first slot's hat (the mark once hid its section's header).
TEST(SaveFile, AByteOrderMarkHidesNothingAndTheNextWriteKeepsSlotZero) {
    MemoryStorage plain;
    {
        SaveSession game(plain);
        save_read(game.session);
        HatRecord hat;
        hat_stats(12, hat);
        game.g().hatslot[0] =
            HatSlot{1,   hat.itemid, hat.itemsprite, hat.itemprice, hat.itemrarity, "a hat of slot 0", 5,
                    100, 2,          hat.showears,   "Slot Zero",   "set"};
        game.g().activehat = hat.showears;
        game.g().equippeditem = hat.itemid;
        game.g().equippedhat = hat.itemsprite;
        game.g().cash = 77;
        save_write_progress(game.session, true);
    }
    MemoryStorage marked;
    marked.files[kSaveFile] = "\xEF\xBB\xBF" + plain.files[kSaveFile];
    SaveSession a(plain), b(marked);
    save_read(a.session);
    save_read(b.session);
    EXPECT_TRUE(saved_values(b.g()) == saved_values(a.g()));
    EXPECT_EQ(b.g().hatslot[0].name, "Slot Zero");
    save_write_progress(b.session, true);
    SaveSession again(marked);
    save_read(again.session);
    EXPECT_EQ(again.g().hatslot[0].itemid, 12);
    EXPECT_EQ(again.g().hatslot[0].name, "Slot Zero");
    EXPECT_EQ(again.g().equippeditem, 12);
    EXPECT_EQ(marked.files[kSaveFile], plain.files[kSaveFile]);  // written without the mark
}
