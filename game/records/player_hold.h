#pragma once
// The hold a running game has on one player's record, so that a player plays in one game at a
// time: a locked file per player in the record folder. The lock dies with its process, so a
// crash never locks a player out; the file goes when the hold is let go, or at the next start.

#include <QString>

class PlayerHold {
  public:
    enum class Outcome { Held, HeldElsewhere, Unavailable };

    PlayerHold() = default;
    ~PlayerHold();
    PlayerHold(const PlayerHold&) = delete;
    PlayerHold& operator=(const PlayerHold&) = delete;

    // Lets go of any player held and takes name's hold in dir. Unavailable when the hold file
    // cannot be made (the folder refuses); a save there would fail and say so.
    Outcome Take(const QString& dir, const QString& name);
    void Release();
    bool Held() const { return Fd >= 0; }

  private:
    QByteArray HoldPath;
    int Fd = -1;
};

// The hold file of name in dir: hidden, named after the name's UTF-8 bytes in hexadecimal.
QString PlayerHoldPath(const QString& dir, const QString& name);

// Removes the hold files in dir that no running game holds; the count removed.
int RemoveStaleHolds(const QString& dir);
