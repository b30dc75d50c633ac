// Reading, writing and checking replay text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/input/replay.h"
#include "engine/input/replay_validator.h"

namespace {

using eng::InputEvent;
using eng::Replay;
using eng::ReplayEvent;

// Passes no source name, so errors begin with "line N: ". With a name, as in the flood test below,
// they begin with "name:N: " instead.
bool Parse(std::string_view text, Replay& out, std::vector<std::string>& errors) {
    return eng::ParseReplay(text, out, errors);
}

TEST(ReplayFormat, ReadsEveryKindOfLine) {
    // Also covers what surrounds the events: a CRLF line end, an indented comment, a blank line
    // and a tab between fields.
    const char* text =
        "pondra-replay/1\r\n"
        "seed 7\n"
        "screen 1080 1920\n"
        "   # a drag, then the back key\n"
        "\n"
        "30 down 0 540 1200\n"
        "31\tmove 0 560.5 1180\n"
        "31 up 0 560.5 1180\n"
        "60 key down Escape\n"
        "61 key up Escape\n"
        "90 accel 0.0 -1.0 0.25\n"
        "100 focus lost\n"
        "101 focus gained\n"
        "120 end\n";
    Replay replay;
    std::vector<std::string> errors;
    ASSERT_TRUE(Parse(text, replay, errors)) << errors.front();
    EXPECT_EQ(replay.seed, 7u);
    EXPECT_EQ(replay.screen, (eng::Vec2{1080, 1920}));
    EXPECT_EQ(replay.endFrame, 120);
    // These events are built without line numbers, yet must equal parsed ones that come from
    // different lines, so comparing events leaves the line out. It is checked separately below.
    std::vector<ReplayEvent> expected{{30, InputEvent::PointerDown(0, {540, 1200})},
                                      {31, InputEvent::PointerMove(0, {560.5f, 1180})},
                                      {31, InputEvent::PointerUp(0, {560.5f, 1180})},
                                      {60, InputEvent::KeyDown("Escape")},
                                      {61, InputEvent::KeyUp("Escape")},
                                      {90, InputEvent::Acceleration({0, -1, 0.25f})},
                                      {100, InputEvent::Focus(false)},
                                      {101, InputEvent::Focus(true)}};
    EXPECT_EQ(replay.events, expected);
    EXPECT_EQ(replay.events[0].line, 6);
}

TEST(ReplayFormat, HeaderAndEndAreOptional) {
    Replay replay;
    std::vector<std::string> errors;
    // The text starts with a UTF-8 byte order mark and has no newline at its end. The hex escape
    // stops by itself before "p", which is not a hex digit; a letter from a to f there would be
    // read as part of the escape.
    ASSERT_TRUE(Parse("\xEF\xBB\xBFpondra-replay/1\n5 down 1 2 3", replay, errors));
    EXPECT_FALSE(replay.seed);
    EXPECT_FALSE(replay.screen);
    // Without an "end" line, the last frame is that of the last event.
    EXPECT_EQ(replay.LastFrame(), 5);
}

// One row of the error table: the text to append to a good header and the whole message it must
// give.
struct BadLines {
    const char* lines;  // after "pondra-replay/1\nscreen 1080 1920\n", so they start on line 3
    const char* expected;
    // GoogleTest finds this by argument lookup and prints the row's text when a case fails,
    // instead of the raw bytes of the struct.
    friend void PrintTo(const BadLines& c, std::ostream* os) { *os << c.lines; }
};

class ReplayErrors : public ::testing::TestWithParam<BadLines> {};

TEST_P(ReplayErrors, NameTheLineAndTheReason) {
    Replay replay;
    std::vector<std::string> errors;
    std::string text = std::string("pondra-replay/1\nscreen 1080 1920\n") + GetParam().lines + "\n";
    EXPECT_FALSE(Parse(text, replay, errors));
    // Exactly one error is wanted, so a bad line must not set off follow-up errors on the same or
    // later lines.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayErrors,
    ::testing::Values(
        BadLines{"30 wobble 0 1 2",
                 "line 3: unknown event \"wobble\" (expected down, move, up, key, accel, focus, "
                 "end or a named line: tap, hold, drag, swipe, pinch, turn, shake, tilt, wait)"},
        BadLines{"hello",
                 "line 3: unknown line \"hello\": expected \"<frame> <event> ...\", a named line "
                 "(tap, hold, drag, swipe, pinch, turn, shake, tilt, wait), \"seed\" or "
                 "\"screen\""},
        BadLines{"30", "line 3: frame 30 has no event"},
        BadLines{"3x down 0 1 2", "line 3: \"3x\" is not a frame number (0 to 1000000000)"},
        BadLines{"-5 down 0 1 2", "line 3: \"-5\" is not a frame number (0 to 1000000000)"},
        BadLines{"99999999999 end",
                 "line 3: \"99999999999\" is not a frame number (0 to 1000000000)"},
        BadLines{"30 down 0 540",
                 "line 3: \"down\" takes a pointer id and a position: <frame> down <id> <x> <y>"},
        BadLines{"30 up -1 1 2", "line 3: \"-1\" is not a pointer id (a whole number from 0)"},
        BadLines{"30 move 0 1,5 2", "line 3: \"1,5\" is not a number"},
        BadLines{"30 move 0 nan 2", "line 3: \"nan\" is not a number"},
        BadLines{"30 move 0 1 1e99", "line 3: \"1e99\" is not a number"},
        BadLines{"30 key press Escape",
                 "line 3: \"key\" takes down or up and a key name: <frame> key down Escape"},
        BadLines{"30 key down",
                 "line 3: \"key\" takes down or up and a key name: <frame> key down Escape"},
        BadLines{"30 accel 0 -1",
                 "line 3: \"accel\" takes three numbers in g: <frame> accel <x> <y> <z>"},
        BadLines{"30 focus maybe", "line 3: \"focus\" takes gained or lost: <frame> focus lost"},
        BadLines{"30 end now", "line 3: \"end\" takes nothing after it"},
        BadLines{"seed -1", "line 3: \"seed\" takes one whole number: seed <n>"},
        BadLines{"screen 1080 1920", "line 3: second \"screen\" (the first is on line 2)"},
        BadLines{"50 down 0 1 2\n40 up 0 1 2",
                 "line 4: frame 40 comes before frame 50 of line 3: frames never go back"},
        BadLines{"10 end\n20 down 0 1 2", "line 4: nothing may follow \"end\" (line 3)"},
        BadLines{"10 down 0 1 2\nseed 3", "line 4: \"seed\" must come before the first event"},
        // Outside bytes are shown escaped and cut short, never sent raw to a terminal.
        BadLines{"30 \x1b[2J\x07tap 0 1 2",
                 "line 3: unknown event \"\\x1b[2J\\x07tap\" (expected down, move, up, key, accel, "
                 "focus, end or a named line: tap, hold, drag, swipe, pinch, turn, shake, tilt, "
                 "wait)"},
        BadLines{"30 move 0 \xff\xfe 2", "line 3: \"\\xff\\xfe\" is not a number"},
        BadLines{"\x01\x02",
                 "line 3: unknown line \"\\x01\\x02\": expected \"<frame> <event> ...\", a named "
                 "line (tap, hold, drag, swipe, pinch, turn, shake, tilt, wait), \"seed\" or "
                 "\"screen\""},
        BadLines{"30 wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
                 "line 3: unknown event \"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...\" "
                 "(expected down, move, up, key, "
                 "accel, focus, end or a named line: tap, hold, drag, swipe, pinch, turn, shake, "
                 "tilt, wait)"}));

// This case does not fit the table above, whose prefix already has a "screen" line, so that any
// further one is a second one.
TEST(ReplayFormat, ScreenMustBePositive) {
    Replay replay;
    std::vector<std::string> errors;
    EXPECT_FALSE(Parse("pondra-replay/1\nscreen 0 1920\n", replay, errors));
    EXPECT_EQ(errors, std::vector<std::string>{"line 2: \"screen\" takes a width and a height in "
                                               "pixels, both above 0: screen <w> <h>"});
}

// A wrong first line ends the reading: the JSON text has more lines that are no replay lines
// either, yet a single error comes back. A known format name with another version gets its own
// message, so that the reader can tell a newer replay from a different kind of file.
TEST(ReplayFormat, SomethingElseIsRefusedAtTheFirstLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (Case c : {Case{"", "line 1: not a replay: the first line must be \"pondra-replay/1\""},
                   Case{"{\n\"format\": \"pondra-scene/1\"\n}",
                        "line 1: not a replay: the first line must be \"pondra-replay/1\""},
                   Case{"pondra-replay/2\n1 end",
                        "line 1: unsupported format \"pondra-replay/2\" (this build reads "
                        "pondra-replay/1)"}}) {
        Replay replay;
        std::vector<std::string> errors;
        EXPECT_FALSE(Parse(c.text, replay, errors));
        EXPECT_EQ(errors, std::vector<std::string>{c.expected}) << c.text;
    }
}

TEST(ReplayFormat, AFloodOfErrorsStopsAtFifty) {
    std::string text = "pondra-replay/1\n";
    for (int i = 0; i < 500; ++i) text += "1 wobble\n";
    Replay replay;
    std::vector<std::string> errors;
    EXPECT_FALSE(eng::ParseReplay(text, replay, errors, "x.replay"));
    ASSERT_EQ(errors.size(), 51u);
    EXPECT_EQ(errors.back(), "x.replay:51: too many errors, stopping here");
}

TEST(ReplayFormat, WrittenTextReadsBackExactly) {
    Replay replay;
    // The largest 64-bit unsigned value. A path through a double or a signed integer would not
    // bring it back unchanged.
    replay.seed = 18446744073709551615ull;
    replay.screen = eng::Vec2{720.5f, 1280};
    // These values need care in writing: 0.1 and 1/3 have no exact binary form, and 1e-7 needs an
    // exponent or many decimals. The text must hold enough digits to give the same float again.
    replay.Add(3, InputEvent::PointerDown(2, {0.1f, 1e-7f}));
    replay.Add(3, InputEvent::PointerMove(2, {-0.5f, 1234.567f}));
    replay.Add(9, InputEvent::KeyDown("F5"));
    // Added last but for frame 0, so Add has to put it in front of the events of frames 3 and 9.
    // The literal 16777217 does not fit a float exactly and is already 16777216 before it is
    // written.
    replay.Add(0, InputEvent::Acceleration({1.0f / 3.0f, -1, 16777217.0f}));
    replay.Add(9, InputEvent::Focus(false));
    replay.endFrame = 12;
    Replay back;
    std::vector<std::string> errors;
    ASSERT_TRUE(Parse(eng::WriteReplay(replay), back, errors)) << errors.front();
    EXPECT_EQ(back.seed, replay.seed);
    EXPECT_EQ(back.screen, replay.screen);
    EXPECT_EQ(back.endFrame, replay.endFrame);
    EXPECT_EQ(back.events, replay.events);
    EXPECT_EQ(back.events.front().frame, 0);  // Add keeps frame order
}

// ----- Checks of the input itself ---------------------------------------------------

struct InputCase {
    const char* events;
    // An empty list means that the input is possible and the check must return true.
    std::vector<std::string> expected;
    friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.events; }
};

class ReplayInputChecks : public ::testing::TestWithParam<InputCase> {};

TEST_P(ReplayInputChecks, FindImpossibleInput) {
    Replay replay;
    std::vector<std::string> errors;
    // The text itself must be well formed in each case. What is wrong here is the sequence of
    // presses and releases, which ParseReplay accepts and CheckReplayInput finds.
    ASSERT_TRUE(Parse(std::string("pondra-replay/1\n") + GetParam().events, replay, errors))
        << errors.front();
    EXPECT_EQ(eng::CheckReplayInput(replay, errors), GetParam().expected.empty());
    EXPECT_EQ(errors, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayInputChecks,
    ::testing::Values(
        InputCase{
            "1 down 0 1 1\n2 move 0 2 2\n3 up 0 2 2\n4 move 0 3 3\n5 down 1 0 0\n6 up 1 0 0\n", {}},
        InputCase{"1 up 0 1 1\n", {"line 2: pointer 0 goes up but is not down"}},
        InputCase{"1 down 0 1 1\n2 down 0 1 1\n",
                  {"line 3: pointer 0 goes down again without going up (down since line 2)"}},
        InputCase{"1 key down Escape\n2 key down escape\n3 key up ESCAPE\n4 key up Escape\n",
                  {"line 3: key escape goes down again without going up (down since line 2)",
                   "line 5: key Escape goes up but is not down"}},
        InputCase{"1 down 0 1 1\n2 focus lost\n3 up 0 1 1\n",
                  {"line 4: pointer 0 goes up but is not down"}}));

class ReplayFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name make the directory distinct, so tests run at the same
        // time in several processes do not delete each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("pondra_replay_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps line ends as given.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    std::filesystem::path dir;
};

TEST_F(ReplayFile, ValidatorNamesTheFileForTextAndInputProblems) {
    // The same list serves all four calls and is cleared after each failure, since the checks
    // below compare or count its whole content.
    std::vector<std::string> errors;
    EXPECT_TRUE(eng::ValidateReplayFile(
        Write("good.replay", "pondra-replay/1\n1 down 0 1 1\n2 up 0 1 1\n"), errors));
    EXPECT_TRUE(errors.empty());

    // Well-formed text with an impossible release: the validator must go on from parsing to the
    // input check, and both kinds of problem carry the path and line.
    auto bad = Write("bad.replay", "pondra-replay/1\n1 up 0 1 1\n");
    EXPECT_FALSE(eng::ValidateReplayFile(bad, errors));
    EXPECT_EQ(errors,
              std::vector<std::string>{bad.string() + ":2: pointer 0 goes up but is not down"});

    errors.clear();
    auto broken = Write("broken.replay", "pondra-replay/1\n1 wobble\n");
    EXPECT_FALSE(eng::ValidateReplayFile(broken, errors));
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the path, the line and the reason.
    EXPECT_EQ(errors[0].rfind(broken.string() + ":2: unknown event", 0), 0u) << errors[0];

    errors.clear();
    EXPECT_FALSE(eng::ValidateReplayFile(dir / "missing.replay", errors));
    ASSERT_EQ(errors.size(), 1u);
    // A file that cannot be read has no line to name, so the message goes straight from the path
    // to the reason.
    EXPECT_EQ(errors[0].rfind((dir / "missing.replay").string() + ": cannot be read", 0), 0u)
        << errors[0];
}

TEST_F(ReplayFile, SaveThenLoad) {
    Replay replay;
    replay.Add(4, InputEvent::PointerDown(0, {10, 20}));
    replay.endFrame = 8;
    std::string error;
    ASSERT_TRUE(eng::SaveReplayFile(dir / "a.replay", replay, error)) << error;
    // No temporary file may stay behind next to the saved one.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.replay.tmp"));
    Replay back;
    std::vector<std::string> errors;
    ASSERT_TRUE(eng::LoadReplayFile(dir / "a.replay", back, errors));
    EXPECT_EQ(back.events, replay.events);
    // Saving does not create missing parent directories; it fails and gives the reason in `error`.
    EXPECT_FALSE(eng::SaveReplayFile(dir / "no" / "such" / "dir.replay", replay, error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos);
}

}  // namespace
