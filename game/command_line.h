#pragma once
// What the game answers on its command line before it opens a window: it takes no arguments,
// only --help and --version.

#include <optional>
#include <ostream>

// The exit code when the program should end at once (after --help, --version or a wrong
// argument), nothing when the game should start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);
