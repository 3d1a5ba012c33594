#pragma once
// Windows-1252, the code page of the old program's INI files. Every byte reads as a character
// (the five bytes the code page leaves open as the control characters of the same number), so
// any file reads and writes back byte for byte.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

QString DecodeWindows1252(std::string_view bytes);
// Empty when the text holds a character that Windows-1252 lacks.
std::optional<std::string> EncodeWindows1252(QStringView text);
