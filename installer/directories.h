#pragma once
// The destination directory: naming it, recognising the start directory in it, creating it.

#include <QString>

namespace lvsetup {

// The directory text with the platform's separator at its end; an empty text is the root.
QString WithSeparator(const QString& dir);

// A typed destination as an absolute path, relative ones taken from the current directory,
// so that the menu items name the files wherever they are started from.
QString AbsoluteDestination(const QString& typed);

// True when both name one existing directory, whatever form the paths take (letter case that
// matters, "./" and "..", symbolic links): the same device and inode.
bool SameDirectory(const QString& a, const QString& b);

// Creates dir and every missing parent, outermost first. Throws PlatformError
// "Cannot create directory <path>: <reason>".
void ForceDirectories(const QString& dir);

} // namespace lvsetup
