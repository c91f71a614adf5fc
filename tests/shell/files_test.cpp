#include "platform/system/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <tuple>

#include "tests/shell/temp_dir.h"

namespace {

using platform::ReadFailure;
using platform::readTextFile;
using platform::temporaryPathFor;
using platform::writeTextFileAtomically;

TEST(Files, ReadTellsMissingFromUnreadable) {
    creek::test::TempDir dir;
    dir.write("saved.txt", std::string("a\nb\0c", 5));
    ReadFailure failure = ReadFailure::unreadable;
    EXPECT_EQ(readTextFile(dir / "saved.txt", &failure), std::string("a\nb\0c", 5));
    EXPECT_EQ(failure, ReadFailure::none);

    EXPECT_EQ(readTextFile(dir / "absent.txt", &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::missing);
    EXPECT_EQ(readTextFile(dir / "absent" / "deeper.txt", &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::missing);

    std::filesystem::create_directory(dir / "folder.txt");
    EXPECT_EQ(readTextFile(dir / "folder.txt", &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::unreadable);
}

TEST(Files, ReadStopsAtItsBoundAndSaysSo) {
    creek::test::TempDir dir;
    dir.write("saved.txt", "0123456789");
    bool cut = false;
    for (const auto& [bound, contents, wasCut] :
         {std::tuple{std::size_t{4}, "0123", true}, {std::size_t{10}, "0123456789", false},
          {std::size_t{11}, "0123456789", false}, {std::size_t{0}, "", true}}) {
        EXPECT_EQ(readTextFile(dir / "saved.txt", nullptr, bound, &cut), contents) << bound;
        EXPECT_EQ(cut, wasCut) << bound;
    }
}

TEST(Files, FileWithoutReadPermissionIsUnreadable) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    creek::test::TempDir dir;
    dir.write("locked.txt", "secret");
    std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::none);
    ReadFailure failure = ReadFailure::none;
    EXPECT_EQ(readTextFile(dir / "locked.txt", &failure), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::unreadable);
}

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    creek::test::TempDir dir;
    const auto file = dir / "saved.txt";
    ASSERT_TRUE(writeTextFileAtomically(file, "first version, rather long\n"));
    ASSERT_TRUE(writeTextFileAtomically(file, "second\n"));
    EXPECT_EQ(dir.read("saved.txt"), "second\n");
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(file)));
    ASSERT_TRUE(writeTextFileAtomically(file, ""));
    EXPECT_EQ(readTextFile(file), "");
}

TEST(Files, LeftoverTemporaryFromACrashIsOverwritten) {
    creek::test::TempDir dir;
    const auto file = dir / "saved.txt";
    ASSERT_TRUE(writeTextFileAtomically(file, "old\n"));
    // A crash after the temporary was half written, before the rename: the real file is untouched.
    dir.write("saved.txt.tmp", "half wri");
    EXPECT_EQ(readTextFile(file), "old\n");
    ASSERT_TRUE(writeTextFileAtomically(file, "new\n"));
    EXPECT_EQ(dir.read("saved.txt"), "new\n");
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(file)));
}

TEST(Files, FailedWriteLeavesOldFileWhole) {
    creek::test::TempDir dir;
    const auto file = dir / "saved.txt";
    ASSERT_TRUE(writeTextFileAtomically(file, "old\n"));
    // The temporary cannot be created (as on a full disk).
    std::filesystem::create_directory(temporaryPathFor(file));
    EXPECT_FALSE(writeTextFileAtomically(file, "new\n"));
    EXPECT_EQ(dir.read("saved.txt"), "old\n");
    std::filesystem::remove(temporaryPathFor(file));

    // The rename fails (something that is not a file stands in the way): the temporary is cleaned up.
    std::filesystem::create_directories(dir / "blocked.txt" / "inside");
    EXPECT_FALSE(writeTextFileAtomically(dir / "blocked.txt", "new\n"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked.txt" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(dir / "blocked.txt")));

    EXPECT_FALSE(writeTextFileAtomically(dir / "no such folder" / "saved.txt", "new\n"));
}

}  // namespace
