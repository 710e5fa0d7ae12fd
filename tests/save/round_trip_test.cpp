#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/file_storage.h"
#include "save/save_file.h"
#include "save_layout.h"
#include "save_session.h"
#include "temp_folder.h"
#include "tricky_texts.h"

// Every tricky text, as a highscore name and as each of a hat's texts, through the game's own
// writes and its boot read, in memory and on the disk.
TEST(SaveRoundTrip, EveryTextReadsBackByteForByte) {
    TempFolder folder;
    MemoryStorage memory;
    FileStorage disk(folder.path.string());
    for (engine::Storage* storage : {static_cast<engine::Storage*>(&memory), static_cast<engine::Storage*>(&disk)}) {
        for (const TrickyText& c : tricky_texts()) {
            SaveSession writer(*storage);
            save_read(writer.session);
            writer.g().score_array[3].name = c.text;
            HatSlot& hat = writer.g().hatslot[7];
            hat.info = c.text;
            hat.name = c.text + c.text;
            hat.set = "<" + c.text + ">";
            writer.g().cash += 1;  // something else changes too, so the whole file is rewritten
            save_write_highscores(writer.session);
            save_write_progress(writer.session, true);

            SaveSession reader(*storage);
            save_read(reader.session);
            EXPECT_EQ(reader.g().score_array[3].name, c.text) << c.what;
            EXPECT_EQ(reader.g().hatslot[7].info, hat.info) << c.what;
            EXPECT_EQ(reader.g().hatslot[7].name, hat.name) << c.what;
            EXPECT_EQ(reader.g().hatslot[7].set, hat.set) << c.what;
            EXPECT_TRUE(saved_values(reader.g()) == saved_values(writer.g())) << c.what << ": another value changed";
        }
    }
}
