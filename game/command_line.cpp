#include "game/command_line.h"

#include <string_view>

namespace {

void PrintUsage(std::ostream& to) {
    to << "Usage: lunvex [--help | --version]\n"
          "Starts Lunvex, the video poker game \"Jacks or better\". The game takes no other\n"
          "arguments: the player's name and the game options are chosen in its first dialog.\n"
          "\n"
          "  --help     show this text\n"
          "  --version  show the version\n";
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    if (argc <= 1)
        return std::nullopt;
    const std::string_view arg = argv[1];
    if (argc == 2 && arg == "--help") {
        PrintUsage(out);
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        out << "lunvex " LUNVEX_VERSION "\n";
        return 0;
    }
    err << "lunvex: the game takes no argument \"" << arg << "\".\n";
    PrintUsage(err);
    return 2;
}
