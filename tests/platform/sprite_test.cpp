/*
 * Checks how a sheet is cut into frames and how sprites step through their sequences in time.
 * Sheet frames count from 1, and so does a sprite's position within its sequence; a sequence maps
 * the second to the first, by a start and count or by an explicit list. Most tests name a sheet
 * file that does not exist, since stepping needs just the frame count passed in.
 */
#include "engine_fixture.h"

namespace platform::testing {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, SheetCellsHaveAOnePixelBorder) {
    writePng(assets / "images/sheet.png", 36, 24);  // 3 columns, 2 rows of 10 x 10 frames in 12 x 12 cells
    auto sheet = display.newImageSheet("images/sheet.png", 10, 10);
    EXPECT_FALSE(sheet->missing);
    EXPECT_EQ(sheet->columns, 3);
    EXPECT_EQ(sheet->numFrames, 6);
    struct Case {
        int frame;
        float x, y;
    } cases[] = {{1, 1, 1}, {2, 13, 1}, {3, 25, 1}, {4, 1, 13}, {6, 25, 13}};
    // Frames run along the rows: frame 4 opens the second row, at x 1 and y 12 + 1 = 13, and frame
    // 6 is in the third column, at x 24 + 1 = 25.
    for (const Case& c : cases) {
        Point p = sheet->frameOrigin(c.frame);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.frame;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.frame;
    }
    // With no file to measure, the number of frames comes from the last argument.
    auto missing = display.newImageSheet("images/none.png", 10, 10, 5);
    EXPECT_TRUE(missing->missing);
    EXPECT_EQ(missing->numFrames, 5);
}

TEST_F(SpriteTest, APlayOnceSequenceHoldsItsLastFrame) {
    auto sheet = display.newImageSheet("images/none.png", 10, 10, 8);
    int ends = 0;
    auto sprite = display.newSprite(stage, sheet,
                                    {{.name = "wave", .start = 3, .count = 4, .time = 400, .loopCount = 1}});
    sprite->onSequenceEnd = [&ends] { ++ends; };
    EXPECT_EQ(sprite->sequence(), "wave");
    EXPECT_FLOAT_EQ(sprite->width, 10);
    sprite->play();
    engine.advance(frameMs);  // timed from its first step
    EXPECT_EQ(sprite->frame(), 1);
    EXPECT_EQ(sprite->sheetFrame(), 3);
    // 400 ms over 4 frames is 100 ms each, counted from the first step, hence the added frameMs.
    advanceTo(100 + frameMs);
    EXPECT_EQ(sprite->frame(), 2);
    advanceTo(300 + frameMs);
    EXPECT_EQ(sprite->frame(), 4);
    // Position 4 of a sequence starting at sheet frame 3 is 3 + 4 - 1 = 6.
    EXPECT_EQ(sprite->sheetFrame(), 6);
    advanceTo(2000);
    EXPECT_EQ(sprite->frame(), 4);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(SpriteTest, LoopingExplicitFramesPauseAndSetFrame) {
    auto sheet = display.newImageSheet("images/none.png", 10, 10, 8);
    auto sprite = display.newSprite(
        stage, sheet,
        {{.name = "idle", .count = 1}, {.name = "blink", .frames = {5, 7, 2}, .time = 300, .loopCount = 0}});
    // A new sprite begins with the first sequence in its list, here "idle".
    sprite->setSequence("blink");
    sprite->play();
    engine.advance(frameMs);
    advanceTo(frameMs + 450);  // a pass and a half: the second frame of the second pass
    // 450 - 300 = 150 ms into the second pass, at 100 ms a frame, is position 2, which the list
    // maps to sheet frame 7.
    EXPECT_EQ(sprite->frame(), 2);
    EXPECT_EQ(sprite->sheetFrame(), 7);
    EXPECT_TRUE(sprite->isPlaying());
    sprite->pause();
    advanceTo(2000);
    EXPECT_EQ(sprite->sheetFrame(), 7);
    sprite->setFrame(3);
    EXPECT_EQ(sprite->sheetFrame(), 2);
    sprite->play();
    advanceTo(2000 + 2 * frameMs);
    // Playing on starts from the frame that was set, and the time spent paused is not made up.
    EXPECT_EQ(sprite->frame(), 3);
    advanceTo(2000 + 2 * frameMs + 100);
    EXPECT_EQ(sprite->frame(), 1);   // wraps round
    sprite->setSequence("nothing");  // unknown: ignored
    EXPECT_EQ(sprite->sequence(), "blink");
}

TEST_F(SpriteTest, ARemovedSpriteStopsStepping) {
    auto sheet = display.newImageSheet("images/none.png", 10, 10, 4);
    auto sprite = display.newSprite(stage, sheet, {{.name = "run", .count = 4, .time = 400}});
    sprite->play();
    engine.advance(frameMs);
    sprite->removeSelf();
    advanceTo(350);
    // At 100 ms a frame it would have moved on by now had it kept stepping.
    EXPECT_EQ(sprite->frame(), 1);
}

}  // namespace
}  // namespace platform::testing
