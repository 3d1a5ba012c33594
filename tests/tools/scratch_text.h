#pragma once
// Whole files read and written as text by the tests of lvodds' files.

#include <fstream>
#include <sstream>
#include <string>

inline std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}
