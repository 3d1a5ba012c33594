/*
 * Decides from the arguments whether the program ends at once or goes on to open a window.
 * AnswerCommandLine asks HelpWindowLanguage whether a request for the help window is well formed,
 * so both judge it by the same rules.
 */
#include "game/command_line.h"

#include <string_view>

namespace {

constexpr std::string_view HelpWindowOption = "--help-window";

void PrintUsage(std::ostream& to) {
    to << "Usage: lunvex [--help | --version | --help-window [ENG | ITA]]\n"
          "Starts Lunvex, the video poker game \"Jacks or better\". The player's name and the\n"
          "game options are chosen in its first dialog.\n"
          "\n"
          "  --help         show this text\n"
          "  --version      show the version\n"
          "  --help-window  open only the game's help, in English (ENG, the default) or\n"
          "                 Italian (ITA)\n";
}

bool IsHelpLanguage(std::string_view language) {
    return language == "ENG" || language == "ITA";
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
    // A valid request for the help window ends nothing here; the caller gets the language from
    // HelpWindowLanguage.
    if (HelpWindowLanguage(argc, argv))
        return std::nullopt;
    if (arg == HelpWindowOption && argc == 3) {
        err << "lunvex: the help's language is ENG or ITA, not \"" << argv[2] << "\".\n";
    } else {
        // The message names the argument that is wrong, not an option before it.
        std::string_view wrong = arg;
        // For "--help x" this names x, and for "--help-window ENG x" also x; for "x --help" it
        // stays with x, the first argument.
        if ((arg == "--help" || arg == "--version") && argc > 2)
            wrong = argv[2];
        else if (arg == HelpWindowOption && argc > 3)
            wrong = argv[3];
        err << "lunvex: the game takes no argument \"" << wrong << "\".\n";
    }
    PrintUsage(err);
    return 2;
}

std::optional<std::string> HelpWindowLanguage(int argc, const char* const* argv) {
    // The count is tested first, so argv[1] is read only when it exists. The option is a
    // string_view, so the comparison is of the text and not of pointers.
    if (argc < 2 || argc > 3 || argv[1] != HelpWindowOption)
        return std::nullopt;
    if (argc == 2)
        return "ENG";
    if (!IsHelpLanguage(argv[2]))
        return std::nullopt;
    return argv[2];
}
