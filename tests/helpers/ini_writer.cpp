// Writes INI files for the file-safety tests, which run it as another user, kill it mid-save
// or run two of it at once.
//   ini_writer write PATH SECTION KEY VALUE   one committed write; prints the error, if any
//   ini_writer loop PATH                      saves new generations of a large file until killed
//   ini_writer record PATH NAME COUNT         COUNT times: load the record, count a hand, save
//   ini_writer history PATH NAME COUNT        COUNT times: save one hand of NAME to the history
//   ini_writer history-loop PATH              saves a hand of each generation until killed
//   ini_writer block FIFO FILE                watches for the stop signals with the last resort,
//                                             FILE to be removed at a forced end, then blocks in
//                                             the open of FIFO as no event loop can help
#include "tests/helpers/ini_writer.h"

#include "game/records/hand_history.h"
#include "game/records/player_record.h"
#include "platform/ini_file.h"
#include "platform/platform_error.h"
#include "platform/termination_signal.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

namespace {

int Write(const QString& path, const QString& section, const QString& key, const QString& value) {
    IniFile ini(path);
    ini.WriteString(section, key, value);
    ini.Commit();
    return 0;
}

[[noreturn]] void Loop(const QString& path) {
    std::puts("started");
    std::fflush(stdout);
    for (int generation = 1;; ++generation) {
        IniFile ini(path);
        for (int key = 0; key < LoopKeys; ++key)
            ini.WriteString(QStringLiteral("Data"), QStringLiteral("K%1").arg(key),
                            LoopValue(generation));
        ini.Commit();
    }
}

int Record(const QString& path, const QString& name, int count) {
    for (int i = 0; i < count; ++i) {
        ComboTable table = BuiltInPayTable();
        PlayerStats stats{};
        LoadPlayerRecord(path, name, table, stats);
        stats[1] += 1;
        table[i % ComboCount].HitCount += 1;
        SavePlayerRecord(path, name, table, stats);
    }
    return 0;
}

int History(const QString& path, const std::string& name, int count) {
    for (int i = 0; i < count; ++i)
        SaveHandHistory(path, QFileInfo(path).path(), {HistoryHand(name, i)});
    return 0;
}

[[noreturn]] void HistoryLoop(const QString& path) {
    std::puts("started");
    std::fflush(stdout);
    for (int generation = 1;; ++generation)
        SaveHandHistory(path, QFileInfo(path).path(), {HistoryHand("LOOP", generation)});
}

[[noreturn]] void Block(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    TerminationSignal watch([] {});
    EndAfterSignal(std::chrono::milliseconds(900));
    RemoveAtForcedEnd(argv[3]);
    std::puts("blocked");
    std::fflush(stdout);
    ::open(argv[2], O_RDONLY);
    std::_Exit(0);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "block") == 0)
        Block(argc, argv);
    try {
        if (argc == 6 && std::strcmp(argv[1], "write") == 0)
            return Write(argv[2], argv[3], argv[4], argv[5]);
        if (argc == 3 && std::strcmp(argv[1], "loop") == 0)
            Loop(argv[2]);
        if (argc == 5 && std::strcmp(argv[1], "record") == 0)
            return Record(argv[2], argv[3], std::atoi(argv[4]));
        if (argc == 5 && std::strcmp(argv[1], "history") == 0)
            return History(argv[2], argv[3], std::atoi(argv[4]));
        if (argc == 3 && std::strcmp(argv[1], "history-loop") == 0)
            HistoryLoop(argv[2]);
    } catch (const PlatformError& e) {
        std::puts(e.what());
        return 1;
    }
    std::fputs("usage: ini_writer write|loop|record|history|history-loop|block ...\n", stderr);
    return 2;
}
