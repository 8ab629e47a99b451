/*
 * Checks that a recorded session comes out as a script the console can read back, and that labels
 * landing on one spot are moved apart. The recorder part writes a real file in the temporary
 * folder, reads it, removes it and runs the text through the console's parser. The label part
 * calls a plain function on rectangles.
 */
#include "Recorder.h"
#include "ScreenDecor.h"

#include "platform/Console.h"
#include "platform/JsonUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace vh;
using namespace vh::client;

// The console reads a double, which is then narrowed; enough digits must be written for that to
// land on the same float, or a replay would drift from the recorded run.
TEST(Recorder, StickValuesReadBackAsTheVeryFloatsThatWereSent) {
    for (float v : {0.0f, 1.0f, -1.0f, 0.5f, 0.70710677f, -0.70710677f, 0.1f, 0.33333334f, 1e-7f, -0.99999994f}) {
        std::string text = Recorder::number(v);
        // As the console reads a number.
        Json read;
        ASSERT_TRUE(JsonUtility::parse(text, read)) << text;
        EXPECT_EQ(static_cast<float>(read.get<double>()), v) << text;
    }
}

TEST(Recorder, WritesFramesSticksTapsAndLinesAsAScriptTheConsoleReads) {
    // The process id keeps test runs side by side from writing to one file.
    auto path = std::filesystem::temp_directory_path() / ("vh-recorder-" + std::to_string(::getpid()) + ".vhs");
    Recorder r;
    std::string error;
    ASSERT_TRUE(r.open(path.string(), 7, error)) << error;
    r.frame();
    // Frames are gathered: these two calls become a single "frames 2", written ahead of the stick
    // that follows.
    r.frame();
    r.stick({0.70710677f, -0.70710677f});
    r.tap("Lot2/Choose");
    r.frame();
    r.line("teleport 3 4");
    // A name with spaces or a # is written in quotes, while Lot2/Choose stays bare.
    r.tap("Magic fire #2");
    r.close();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(path);
    std::string body = text.str();
    EXPECT_NE(body.find("vardenhall run " + path.string() + " --seed 7"), std::string::npos);
    EXPECT_NE(body.find("frames 2\nstick 0.70710677 -0.70710677\ntap Lot2/Choose\nframes 1\nteleport 3 4\n"
                        "tap \"Magic fire #2\"\ndump hash\n"),
              std::string::npos)
        << body;
    // The console checks it as a script (its game command aside).
    std::vector<ConsoleCommand> commands;
    std::string withoutGameCommand = body;
    // The 12 characters of the game command give way to a plain one, as no game is registered here
    // to know it.
    withoutGameCommand.replace(withoutGameCommand.find("teleport 3 4"), 12, "frames 1");
    EXPECT_TRUE(Console::parse(withoutGameCommand, commands, error)) << error;
    EXPECT_FALSE(Recorder().open("/nonexistent-folder/x.vhs", 1, error));
    EXPECT_NE(error.find("cannot write the recording"), std::string::npos);
}

TEST(FloatingLabels, LabelsArrivingAtOneSpotStackInsteadOfBlurring) {
    // Three numbers of one blow at one spot, one a hair off, and one elsewhere.
    std::vector<Rect> labels{{100, 200, 100, 30}, {101, 199, 100, 30}, {100, 200, 100, 30}, {400, 200, 100, 30}};
    std::vector<Vector2> offsets = stackedLabelOffsets(labels);
    ASSERT_EQ(offsets.size(), 4u);
    EXPECT_EQ(offsets[0], (Vector2{0, 0}));
    // Each label in the pile goes up by one label height of 30 more than the last; the fourth, 300
    // to the side, starts afresh at zero.
    EXPECT_EQ(offsets[1].y, -30);
    EXPECT_EQ(offsets[2].y, -60);
    EXPECT_NE(offsets[1].x, 0); // every other one a little to the side
    EXPECT_EQ(offsets[3], (Vector2{0, 0}));
}
