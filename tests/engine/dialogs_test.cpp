#include "engine/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/service_log.h"
#include "engine/services.h"

namespace {
// Turns each call into one line of text, so that order, ids and arguments can be compared in a
// single check. The views are copied into strings at once, because a view doesn't keep its text
// alive.
struct Recorded : engine::DialogBackend {
    std::vector<std::string> calls;
    void text(int id, std::string_view prompt, std::string_view def, int max_chars) override {
        calls.push_back("text " + std::to_string(id) + " " + std::string(prompt) + "|" + std::string(def) + "|" +
                        std::to_string(max_chars));
    }
    void question(int id, std::string_view prompt) override {
        calls.push_back("question " + std::to_string(id) + " " + std::string(prompt));
    }
};
}  // namespace

// A text request's cap reaches the backend, and the log names it only when there is one, so the
// logs of uncapped requests read as they always have.
TEST(Dialogs, TheCapGoesToTheBackendAndIntoTheLogOnlyWhenSet) {
    engine::ServiceLog log;
    log.set_keep(true);
    const std::int64_t frame = 7;
    engine::Dialogs dialogs(log, frame);
    Recorded backend;
    dialogs.attach(&backend);
    // Ids count up from 1 and are shared by both kinds of dialog, so the question below gets 3.
    EXPECT_EQ(dialogs.text("What's your name?", "Player", 15), 1);
    EXPECT_EQ(dialogs.text("Insert your code here:", "Not giving you hints, buddy."), 2);
    EXPECT_EQ(dialogs.question("Exit game?"), 3);
    // A negative cap means no cap: the backend sees 0, just as for the request that passed none.
    EXPECT_EQ(dialogs.text("Odd", "", -4), 4);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"text 1 What's your name?|Player|15",
                                                       "text 2 Insert your code here:|Not giving you hints, buddy.|0",
                                                       "question 3 Exit game?", "text 4 Odd||0"}));
    ASSERT_EQ(log.entries().size(), 4u);
    EXPECT_EQ(log.entries()[0], R"({"frame":7,"event":"dialog","kind":"text","id":1,"prompt":"What's your name?",)"
                                R"("default":"Player","max":15})");
    EXPECT_EQ(log.entries()[1], R"({"frame":7,"event":"dialog","kind":"text","id":2,)"
                                R"("prompt":"Insert your code here:","default":"Not giving you hints, buddy."})");
    // The log tests the cap after the same rule, so -4 leaves no trace in the entry.
    EXPECT_EQ(log.entries()[3].find("max"), std::string::npos);
}

// A front end shows one request of each kind, a new one in place of the last: the game waits on
// a dialog until the reply to the one standing, never on one a later request replaced.
TEST(Dialogs, ARequestWaitsUntilItsReplyOrALaterOneOfItsKindReplacesIt) {
    engine::ServiceLog log;
    const std::int64_t frame = 0;
    engine::Dialogs dialogs(log, frame);
    EXPECT_FALSE(dialogs.waiting());
    const int first = dialogs.question("Exit game?");
    const int second = dialogs.question("Exit game?");
    const int name = dialogs.text("What's your name?", "");
    dialogs.answered(second);
    EXPECT_TRUE(dialogs.waiting());  // the text request
    dialogs.answered(name);
    EXPECT_FALSE(dialogs.waiting());
    dialogs.answered(first);  // a late reply to a replaced one changes nothing
    EXPECT_FALSE(dialogs.waiting());
}
