/*
 * Turns finished parts into a text checkpoint and back. Saving and loading build the same header
 * from the deck and the multipliers, so a file is accepted only when its opening text matches the
 * current game exactly. After the header each line is one part with its four sums, and a line that
 * does not parse in full rejects the whole file. Saving goes through a temporary file in a fixed
 * order: write, flush, close, rename, then flush the directory.
 */
#include "tools/lvodds/checkpoint_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Heading = "lvodds three-deal checkpoint 1";

// With the joker and multipliers 0 1 2 the text would end in "deck 53", then "pays 0 1 2". The
// closing newline matters to the prefix comparison in LoadCheckpoint: without it, a last
// multiplier of 5 would also match a file with 50.
std::string Header(bool joker, const Multipliers& pays) {
    std::string s = std::string(Heading) + "\ndeck " + (joker ? "53" : "52") + "\npays";
    for (const auto m : pays)
        s += " " + std::to_string(m);
    return s + "\n";
}

// Takes digits only, with no sign or space. The limit of 38 digits keeps the sum from overflowing,
// as the largest such number is below 2 to the 127th, about 1.7 x 10 to the 38th.
bool ParseWhole(const std::string& text, __int128& value) {
    if (text.empty() || text.size() > 38)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string SystemError() {
    return std::strerror(errno);
}

} // namespace

DoneParts LoadCheckpoint(const std::string& path, bool joker, const Multipliers& pays) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT)
            return {};
        throw std::invalid_argument("Cannot read the checkpoint file \"" + path +
                                    "\": " + SystemError() + ".");
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::string header = Header(joker, pays);
    // The fixed heading is tested before the full header so that a foreign file and a checkpoint
    // of another game get different messages.
    if (all.rfind(Heading, 0) != 0)
        throw std::invalid_argument("\"" + path + "\" is not a checkpoint file of lvodds.");
    if (all.rfind(header, 0) != 0)
        throw std::invalid_argument("The checkpoint file \"" + path +
                                    "\" belongs to another deck or pay table.");
    DoneParts parts;
    std::istringstream lines(all.substr(header.size()));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word, value, third, classes, deals;
        int part = -1;
        __int128 v = 0, t = 0, c = 0, d = 0;
        // The last read must fail: a sixth word after the four sums means damage, as does an empty
        // line.
        if (!(words >> word >> part >> value >> third >> classes >> deals) || word != "part" ||
            part < 0 || part >= ThreeDealParts || !ParseWhole(value, v) || !ParseWhole(third, t) ||
            !ParseWhole(classes, c) || !ParseWhole(deals, d) || (words >> word))
            throw std::invalid_argument("The checkpoint file \"" + path +
                                        "\" is damaged: it has the line \"" + line + "\".");
        // The line "part 12 340 5 1 4" becomes parts[12] = {340, 5, 1, 4}. If a part occurs twice,
        // the later line wins.
        parts[part] = {v, static_cast<std::int64_t>(t), static_cast<std::int64_t>(c),
                       static_cast<std::int64_t>(d)};
    }
    return parts;
}

void SaveCheckpoint(const std::string& path, bool joker, const Multipliers& pays,
                    const DoneParts& parts) {
    std::string text = Header(joker, pays);
    for (const auto& [part, sums] : parts)
        text += "part " + std::to_string(part) + " " + WholeNumberText(sums.Value) + " " +
                std::to_string(sums.ThirdDeals) + " " + std::to_string(sums.DealClasses) + " " +
                std::to_string(sums.Deals) + "\n";
    // It lies in the same directory as the target, because rename replaces a file in one step only
    // within one file system.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const auto fail = [&](const std::string& what) {
        // The message is taken first, since close and unlink may overwrite errno.
        const std::string error = SystemError();
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        throw std::runtime_error("Cannot " + what + " the checkpoint file \"" + path +
                                 "\": " + error + ".");
    };
    if (fd < 0)
        fail("write");
    // One write may take only part of the text, so the loop goes on from where it stopped, and a
    // call interrupted by a signal is repeated.
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t written = ::write(fd, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message.
            if (written == 0)
                errno = ENOSPC;
            fail("write");
        }
        at += static_cast<std::size_t>(written);
    }
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    if (::fsync(fd) != 0)
        fail("write");
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        throw std::runtime_error("Cannot write the checkpoint file \"" + path +
                                 "\": " + SystemError() + ".");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = SystemError();
        ::unlink(temporary.c_str());
        throw std::runtime_error("Cannot replace the checkpoint file \"" + path + "\": " + error +
                                 ".");
    }
    // The path "runs/a.txt" gives "runs/", and a bare "a.txt" gives ".". Flushing the directory
    // makes the rename itself durable; if that fails, the save still counts as done.
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}
