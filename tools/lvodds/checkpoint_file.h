#pragma once
// The checkpoint file of a three-deal run: the parts done so far, which a stopped run takes up
// again. A run holds its file from start to end: locked against a second run, believed only
// once every line of it is proven (checkpoint_text), and shown writable before any part
// starts; each save then replaces it whole, so a run stopped at any moment leaves the last
// save or the one before, never half of one.

#include "tools/lvodds/checkpoint_text.h"

#include "tools/lvodds/plain_file.h"

#include <string>

class CheckpointFile {
  public:
    // Takes the file at path for this run of the game counts and pays: locks it (path with
    // ".lock" after it), reads the parts in it (none when there is no such file) and saves
    // them again. Throws std::invalid_argument with a message for the user when the file is
    // held by another run, cannot be read or written, or is not a checkpoint of this game
    // that can be believed (then a CheckpointError).
    CheckpointFile(const std::string& path, const DrawCounts& counts, const Multipliers& pays);

    const DoneParts& Parts() const { return Done; }

    // Adds a part's sums and saves the file; throws std::runtime_error with a message for the
    // user when it cannot be written.
    void Save(int part, const ThreeDealSums& sums);

  private:
    std::string Path;
    const DrawCounts& Counts;
    Multipliers Pays;
    PlainFileLock Lock;
    DoneParts Done;
};
