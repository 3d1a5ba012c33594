// Draws the game's five bitmap files into the folder given on the command line.

#include "assets/bitmaps/bmp_file.h"
#include "assets/bitmaps/card_sheet.h"
#include "assets/bitmaps/led_sheets.h"

#include <exception>
#include <iostream>
#include <string>

// Writes the files one after another; the first failure ends the run and leaves those already
// written in place. The exit code is 2 for wrong arguments, 1 for a failed drawing or file and 0
// for success.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make_bitmaps <output folder>\n";
        return 2;
    }
    // The folder must already exist, as opening a file does not create it.
    const std::string dir = std::string(argv[1]) + "/";
    try {
        WriteBmp(MakeCardSheet(), dir + "CARDS1.BMP");
        WriteBmp(MakeLetters(MainLedColours()), dir + "LETTERS.BMP");
        WriteBmp(MakeLetters(StatusLedColours()), dir + "LETTERS1.BMP");
        WriteBmp(MakeBrush(MainLedColours()), dir + "BRUSH.BMP");
        WriteBmp(MakeBrush(StatusLedColours()), dir + "BRUSH1.BMP");
    } catch (const std::exception& e) {
        std::cerr << "make_bitmaps: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
