#include "platform/system/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <tuple>

#include "tests/shell/temp_dir.h"

namespace {

using platform::finishInterruptedWrite;
using platform::ReadFailure;
using platform::readTextFile;
using platform::StepOutcome;
using platform::writeFilesTogether;
using platform::writeNewFile;
using platform::WriteStep;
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

// The folder's entries, by name.
std::set<std::string> entries(const creek::test::TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename());
    return names;
}

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    creek::test::TempDir dir;
    const auto file = dir / "saved.txt";
    ASSERT_TRUE(writeTextFileAtomically(file, "first version, rather long\n"));
    ASSERT_TRUE(writeTextFileAtomically(file, "second\n"));
    EXPECT_EQ(dir.read("saved.txt"), "second\n");
    ASSERT_TRUE(writeTextFileAtomically(file, ""));
    EXPECT_EQ(readTextFile(file), "");
    EXPECT_EQ(entries(dir), std::set<std::string>{"saved.txt"});
}

// Whatever stands where a write once put its temporary (the one name every write used to share) is never
// opened, followed or removed: a link to a file elsewhere, a pipe that would block the writer, a folder.
TEST(Files, NothingAtATemporarysNameIsFollowedOrReused) {
    creek::test::TempDir dir, elsewhere;
    elsewhere.write("precious.txt", "not the game's\n");
    std::filesystem::create_symlink(elsewhere / "precious.txt", dir / "a.txt.tmp");
    ASSERT_EQ(mkfifo((dir / "b.txt.tmp").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "c.txt.tmp");
    ASSERT_EQ(writeFilesTogether(dir.path(), {{"a.txt", "a\n"}, {"b.txt", "b\n"}, {"c.txt", "c\n"}}), "");
    EXPECT_EQ(dir.read("a.txt") + dir.read("b.txt") + dir.read("c.txt"), "a\nb\nc\n");
    EXPECT_EQ(elsewhere.read("precious.txt"), "not the game's\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "a.txt.tmp"));

    // A new file is made only where nothing stands, and the message says why not.
    for (const char* taken : {"a.txt.tmp", "b.txt.tmp", "c.txt.tmp", "a.txt"})
        EXPECT_EQ(writeNewFile(dir / taken, "x"), std::strerror(EEXIST)) << taken;
    EXPECT_EQ(elsewhere.read("precious.txt"), "not the game's\n");
    EXPECT_NE(writeFilesTogether(dir / "no such folder", {{"a.txt", "a\n"}}).find(std::strerror(ENOENT)),
              std::string::npos);
}

TEST(Files, FailedWriteLeavesEveryOldFileWhole) {
    creek::test::TempDir dir;
    ASSERT_EQ(writeFilesTogether(dir.path(), {{"a.txt", "old a\n"}, {"b.txt", "old b\n"}}), "");
    const auto before = entries(dir);
    // The second file cannot be written (a full disk): the first is not replaced either.
    platform::setWriteInterruption([](const std::filesystem::path& path, WriteStep step) {
        return step == WriteStep::writingTemporary && path.filename() == "b.txt" ? StepOutcome::fail
                                                                                 : StepOutcome::proceed;
    });
    EXPECT_EQ(writeFilesTogether(dir.path(), {{"a.txt", "new a\n"}, {"b.txt", "new b\n"}}),
              std::string("b.txt: ") + std::strerror(ENOSPC));
    platform::setWriteInterruption({});
    EXPECT_EQ(dir.read("a.txt") + dir.read("b.txt"), "old a\nold b\n");
    EXPECT_EQ(entries(dir), before);

    // The rename fails (a folder stands in the way): the temporary is cleaned up.
    std::filesystem::create_directories(dir / "blocked.txt" / "inside");
    EXPECT_FALSE(writeTextFileAtomically(dir / "blocked.txt", "new\n"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked.txt" / "inside"));
    EXPECT_EQ(entries(dir).size(), before.size() + 1);
}

// A kill at each step of a commit of two files, played by stopping the write there: once the start-up after
// it has run, both files are old or both new, and nothing of the write is left.
TEST(Files, KillAtAnyStepOfACommitLeavesOneStateOrTheOther) {
    for (const auto& [step, isNew] : {std::pair{WriteStep::temporariesWritten, false},
                                      {WriteStep::recordWritten, false},
                                      {WriteStep::committed, true},
                                      {WriteStep::renamedOne, true},
                                      {WriteStep::renamed, true}}) {
        creek::test::TempDir dir;
        ASSERT_EQ(writeFilesTogether(dir.path(), {{"a.txt", "old a\n"}, {"b.txt", "old b\n"}}), "");
        platform::setWriteInterruption([step = step](const std::filesystem::path&, WriteStep at) {
            return at == step ? StepOutcome::stop : StepOutcome::proceed;
        });
        writeFilesTogether(dir.path(), {{"a.txt", "new a\n"}, {"b.txt", "new b\n"}});
        platform::setWriteInterruption({});

        finishInterruptedWrite(dir.path(), {"a.txt", "b.txt"});
        const auto both = dir.read("a.txt") + dir.read("b.txt");
        EXPECT_EQ(both, isNew ? "new a\nnew b\n" : "old a\nold b\n") << static_cast<int>(step);
        EXPECT_EQ(entries(dir), (std::set<std::string>{"a.txt", "b.txt"})) << static_cast<int>(step);
    }
}

// A commit record that is not one the writes made moves nothing: cut short, or naming a file that is not
// one of the set, or a temporary of another name.
TEST(Files, RecordCutShortOrForeignIsDropped) {
    for (const std::string record :
         {"commit\na.txt.0123abcd.tmp a.txt\n", "commit\na.txt.0123abcd.tmp a.txt\nen",
          "commit\na.txt.0123abcd.tmp ../a.txt\nend\n", "commit\nnotes.txt a.txt\nend\n",
          "commit\na.txt.0123abcd.tmp x.txt\nend\n"}) {
        creek::test::TempDir dir;
        dir.write("a.txt", "old\n");
        dir.write("a.txt.0123abcd.tmp", "new\n");
        dir.write("notes.txt", "the player's\n");
        dir.write("x.txt.0123abcd.tmp", "not of the set\n");
        dir.write(platform::commitRecordName, record);
        const auto recovery = finishInterruptedWrite(dir.path(), {"a.txt"});
        EXPECT_TRUE(recovery.droppedIncomplete) << record;
        EXPECT_EQ(dir.read("a.txt"), "old\n") << record;
        EXPECT_EQ(entries(dir), (std::set<std::string>{"a.txt", "notes.txt", "x.txt.0123abcd.tmp"}))
            << record;
    }
}

TEST(Files, FolderLockIsHeldByOneAtATime) {
    creek::test::TempDir dir;
    using Result = platform::FolderLock::Result;
    {
        auto [first, held] = platform::FolderLock::take(dir.path());
        ASSERT_EQ(held, Result::held);
        EXPECT_EQ(platform::FolderLock::take(dir.path()).second, Result::inUse);
    }
    EXPECT_EQ(platform::FolderLock::take(dir.path()).second, Result::held);  // released with its holder
}

}  // namespace
