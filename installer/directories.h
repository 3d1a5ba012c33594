#pragma once
// The destination directory: naming it, recognising the start directory in it, creating it.

#include <QString>

namespace lvsetup {

// The directory text with the platform's separator at its end; an empty text is the root.
QString WithSeparator(const QString& dir);

// A folder as it is typed, as an absolute path: blanks around it dropped, "~" and "~/..." in
// the home folder, and a relative path taken from the home folder too, since a desktop
// program's current folder means nothing to its user; "." and ".." resolved in the text. Empty
// when nothing is typed.
QString TypedFolder(const QString& typed);

// True when both name one existing directory, whatever form the paths take (letter case that
// matters, "./" and "..", symbolic links): the same device and inode.
bool SameDirectory(const QString& a, const QString& b);

// Creates dir and every missing parent, outermost first. Throws PlatformError
// "Cannot create directory <path>: <reason>".
void ForceDirectories(const QString& dir);

} // namespace lvsetup
