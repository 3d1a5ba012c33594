#pragma once
// What the game answers on its command line before it opens a window: --help and --version,
// and --help-window [ENG|ITA], which opens only the help window.

#include <optional>
#include <ostream>
#include <string>

// The exit code when the program should end at once (after --help, --version or a wrong
// argument), nothing when the game (or its help window alone) should start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

// The help's language ("ENG" or "ITA") when the command line asks for the help window alone;
// nothing for any other start.
std::optional<std::string> HelpWindowLanguage(int argc, const char* const* argv);
