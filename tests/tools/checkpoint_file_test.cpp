/*
 * Drives CheckpointFile on real files in a scratch folder: what it writes, the lock that stands
 * beside the file while the object lives, and which paths its constructor refuses. A test empties
 * its own folder, sets up the path, constructs the object and compares the bytes on disk with
 * CheckpointText for the same parts. The 52-card deck and the built-in pays are used throughout,
 * so a refusal comes from the file system and not from a mismatch of games.
 */
#include "rules/pay_table.h"
#include "tools/lvodds/checkpoint_file.h"

#include "tests/support/file_modes.h"
#include "tests/tools/scratch_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const Multipliers BuiltIn = MultipliersOf(BuiltInPayTable());

// A folder of its own for each test.
std::string ScratchFolder(const std::string& name) {
    const char* dir = std::getenv("LUNVEX_TEST_TMP");
    const fs::path path = fs::path(dir ? dir : "/tmp") / ("checkpoint_file_" + name);
    std::error_code ignored; // a folder left read-only by a failed run first
    // On a first run the folder does not exist and this call fails, which the error code absorbs.
    // The two calls after it take no error code, so a real failure to clear or create the folder
    // throws and fails the test.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path);
    fs::create_directories(path);
    return path.string();
}

// Expects taking the checkpoint at path refused, with a message that says what.
void ExpectRefused(const std::string& path, const std::string& what) {
    try {
        CheckpointFile file(path, GameDrawCounts(52), BuiltIn);
        ADD_FAILURE() << "taken: " << path;
    } catch (const std::invalid_argument& e) {
        // The message is searched, not compared whole, so callers can pass just the part that
        // tells one refusal from another. An exception of another type is not caught here and
        // fails the test.
        EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    }
}

DoneParts OnePart() {
    // The sums 123 and 4 are arbitrary, but the deal classes and deals must be the true sizes of
    // part 4, since reading a checkpoint back checks them.
    const auto size = ThreeDealPartSizes(GameDrawCounts(52).Deck())[4];
    return {{4, {123, 4, size.DealClasses, size.Deals}}};
}

TEST(CheckpointFile, APartSavedIsReadBackAndTheLockEndsWithTheRun) {
    const std::string dir = ScratchFolder("saved");
    const std::string path = dir + "/c";
    const auto part = OnePart().begin()->second;
    {
        CheckpointFile file(path, GameDrawCounts(52), BuiltIn);
        EXPECT_TRUE(file.Parts().empty());
        // The file exists as soon as the object does, before any part is saved, as a checkpoint
        // with no parts.
        EXPECT_EQ(Read(path), CheckpointText(GameDrawCounts(52), BuiltIn, {}));
        // A second run on the same file, while this one holds it.
        ExpectRefused(path, "is in use by another run of lvodds");
        file.Save(4, part);
    }
    EXPECT_FALSE(fs::exists(path + ".lock"));
    CheckpointFile again(path, GameDrawCounts(52), BuiltIn);
    EXPECT_EQ(again.Parts(), OnePart());
    // The second object is still alive, so its lock is one of the two names. A third would be a
    // temporary file left behind by a save.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names.size(), 2u) << "c and c.lock only";
}

// What stands in the checkpoint's place, its lock's or its new file's is left as it is, and
// the file a link leads to is never touched.
TEST(CheckpointFile, ALinkOrAFifoIsNeverFollowedNorWaitedOn) {
    const std::string dir = ScratchFolder("links");
    const std::string path = dir + "/c", decoy = dir + "/decoy";
    const std::string saved = CheckpointText(GameDrawCounts(52), BuiltIn, OnePart());
    Write(decoy, saved);
    struct Case {
        std::string Place;
        bool Fifo;
        std::string What;
    };
    // The decoy holds a valid checkpoint for this very game, so following the link at path would
    // succeed and show up as a missing refusal. Opening a FIFO the usual way would block until
    // another process opened its other end.
    const Case refused[] = {
        {path, false, "cannot be read: it is a symbolic link"},
        {path, true, "cannot be read: it is a FIFO"},
        {path + ".lock", false, "cannot be written: \"" + path + ".lock\": it is a symbolic link"},
        {path + ".lock", true, "it is a FIFO"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.Place);
        fs::remove(path);
        if (c.Fifo)
            ASSERT_EQ(::mkfifo(c.Place.c_str(), 0644), 0);
        else
            fs::create_symlink(decoy, c.Place);
        ExpectRefused(path, c.What);
        // symlink_status looks at the entry itself; status would follow the link and report on the
        // decoy.
        EXPECT_EQ(c.Fifo, fs::is_fifo(fs::symlink_status(c.Place)));
        EXPECT_EQ(!c.Fifo, fs::is_symlink(fs::symlink_status(c.Place)));
        fs::remove(c.Place);
    }
    EXPECT_EQ(Read(decoy), saved);
    // In the new file's place: a new name is taken.
    fs::create_symlink(decoy, TemporaryNameOf(path, 0));
    // Names 0 and 1 are now both occupied, so the save has to move on to a later one.
    ASSERT_EQ(::mkfifo(TemporaryNameOf(path, 1).c_str(), 0644), 0);
    {
        CheckpointFile file(path, GameDrawCounts(52), BuiltIn);
        file.Save(4, OnePart().begin()->second);
    }
    EXPECT_EQ(Read(path), saved);
    EXPECT_EQ(Read(decoy), saved);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(TemporaryNameOf(path, 0))));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(TemporaryNameOf(path, 1))));
    EXPECT_FALSE(fs::exists(TemporaryNameOf(path, 2)));
}

TEST(CheckpointFile, AFileOrFolderThatCannotBeWrittenIsRefusedAndKept) {
    // The superuser passes permission bits, so the refusals below can only be expected where the
    // bits bind this process.
    SKIP_UNLESS_FILE_MODES_HOLD();
    const std::string dir = ScratchFolder("read_only");
    const std::string path = dir + "/c";
    const std::string saved = CheckpointText(GameDrawCounts(52), BuiltIn, OnePart());
    Write(path, saved);
    fs::permissions(path, fs::perms::owner_read);
    ExpectRefused(path, "cannot be written");
    EXPECT_EQ(Read(path), saved);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // Without write permission on the folder no entry can be added or renamed in it, though the
    // file itself is writable again.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(path, "cannot be");
    ExpectRefused(dir + "/new", "cannot be");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Read(path), saved);
    EXPECT_FALSE(fs::exists(dir + "/new"));
}

} // namespace
