/*
 * Opens, checks and rewrites the checkpoint of a three-deal run. The constructor locks, reads,
 * tests writing, parses and only then saves, so a refused file keeps its contents. From then on
 * Done holds what the file should say, and each save writes all of it again.
 */
#include "tools/lvodds/checkpoint_file.h"

#include <stdexcept>

namespace {

// Far more than the longest checkpoint, a line for each of the parts.
constexpr std::size_t LongestText = 1 << 20;

[[noreturn]] void Refuse(const std::string& path, const std::string& what) {
    throw std::invalid_argument("The checkpoint file \"" + path + "\" " + what + ".");
}

PlainFileLock LockOf(const std::string& path) {
    try {
        return PlainFileLock(path + ".lock");
    } catch (const std::runtime_error& e) {
        Refuse(path, "cannot be written: \"" + path + ".lock\": " + e.what());
    }
}

} // namespace

CheckpointFile::CheckpointFile(const std::string& path, const DrawCounts& counts,
                               const Multipliers& pays)
    : Path(path), Counts(counts), Pays(pays), Lock(LockOf(path)) {
    if (!Lock.Held())
        Refuse(path, "is in use by another run of lvodds");
    std::optional<std::string> text;
    try {
        text = ReadPlainFile(path, LongestText);
        if (text)
            CheckPlainFileWritable(path);
    } catch (const std::runtime_error& e) {
        // If text is set, the read succeeded and the test of writing threw.
        Refuse(path, std::string(text ? "cannot be written" : "cannot be read") + ": " + e.what());
    }
    if (text) {
        try {
            Done = ParseCheckpoint(*text, counts, pays);
        } catch (const CheckpointError& e) {
            // Keeps the type and line number, so a caller can tell a disbelieved file from an
            // unreadable one.
            throw CheckpointError(e.Line, "The checkpoint file \"" + path + "\" " + e.what() + ".");
        }
    }
    try {
        // Without an earlier file this creates one that has no parts.
        ReplacePlainFile(path, CheckpointText(counts, pays, Done));
    } catch (const std::runtime_error& e) {
        Refuse(path, std::string("cannot be written") + ": " + e.what());
    }
}

void CheckpointFile::Save(int part, const ThreeDealSums& sums) {
    // Stays in Done even if the write fails.
    Done[part] = sums;
    try {
        ReplacePlainFile(Path, CheckpointText(Counts, Pays, Done));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Cannot write the checkpoint file \"" + Path + "\": " + e.what() +
                                 ".");
    }
}
