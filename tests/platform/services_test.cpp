/*
 * Checks that image sizes are read from file headers, that unusable files give no size, and that
 * the library looks names up under its assets folder. Each test writes small files into a fresh
 * folder, which is deleted when the fixture goes.
 */
#include <fstream>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

class ImageSizeTest : public ::testing::Test {
  protected:
    ~ImageSizeTest() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir = freshDir();
    void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps line-end bytes as they are on platforms that would translate them.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
};

TEST_F(ImageSizeTest, ReadsPngAndJpegHeaders) {
    writePng(dir / "a.png", 640, 480);
    writeJpeg(dir / "b.jpg", 1440, 726);
    auto png = readImageSize(dir / "a.png");
    ASSERT_TRUE(png);
    EXPECT_FLOAT_EQ(png->width, 640);
    EXPECT_FLOAT_EQ(png->height, 480);
    auto jpeg = readImageSize(dir / "b.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_FLOAT_EQ(jpeg->width, 1440);
    EXPECT_FLOAT_EQ(jpeg->height, 726);
}

TEST_F(ImageSizeTest, DamagedOrMissingFilesGiveNothing) {
    // The lengths are given explicitly because some of these strings contain zero bytes, where a
    // plain literal would be cut off.
    write("short.png", std::string("\x89PNG\r\n\x1a\n", 8));
    write("text.png", "not an image at all");
    write("cut.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JF", 8));
    write("empty.jpg", "");
    write("scan.jpg", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6));  // image data before any frame header
    for (const char* name : {"short.png", "text.png", "cut.jpg", "empty.jpg", "scan.jpg", "absent.png"}) {
        EXPECT_FALSE(readImageSize(dir / name)) << name;
    }
}

TEST_F(ImageSizeTest, TheLibraryResolvesUnderItsAssetsFolder) {
    writePng(dir / "images/x.png", 3, 4);
    ImageLibrary library(dir);
    ASSERT_TRUE(library.imageSize("images/x.png"));
    EXPECT_FLOAT_EQ(library.imageSize("images/x.png")->height, 4);
    EXPECT_FALSE(library.imageSize("images/y.png"));
    EXPECT_EQ(library.lightMap("images/x.png"), nullptr);  // no pixels here: a mask shows everything
    // Each folder is read for the names it holds: a folder within one, and a folder that is not there.
    writePng(dir / "images/close/z.png", 5, 6);
    // The folder "images" was already searched before "close" was made inside it, and the new file
    // must still be found.
    ASSERT_TRUE(library.imageSize("images/close/z.png"));
    EXPECT_FLOAT_EQ(library.imageSize("images/close/z.png")->width, 5);
    // An x.png exists one folder up, but a lookup does not fall back to the parent.
    EXPECT_FALSE(library.imageSize("images/close/x.png"));
    EXPECT_FALSE(library.imageSize("sounds/x.png"));
}

}  // namespace
}  // namespace platform::testing
