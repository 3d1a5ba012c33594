#pragma once
// The game's own files may be symbolic links to regular files, as dotfile managers keep them,
// where no one but the player can have put the link there or changed it: the link and the
// folder holding it belong to the player, and no one else may write that folder. Every other
// link is not followed, and opening it refuses it as a link.

#include <QByteArray>

// What to open for path: the regular file at the end of the player's own links (a chain of a
// few, each kept so), else path itself (no link, or a link not followed).
QByteArray OwnLinkTarget(const QByteArray& path);

// Whether path is a link that points at nothing, read as a missing file is.
bool IsDanglingLink(const QByteArray& path);
