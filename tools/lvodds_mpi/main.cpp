// lvodds_mpi: the three-deal game of lvodds shared among the processes that mpirun starts,
// each taking every so many of the parts; the first process adds up their sums and prints
// them as lvodds does.

#include "tools/lvodds/odds_options.h"
#include "tools/lvodds/odds_report.h"
#include "tools/lvodds/three_deal_run.h"

#include <mpi.h>

#include <array>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const Usage =
    R"(Usage: mpirun [-np N] lvodds_mpi [--joker] [--pays M0 ... M9] [--jobs N]
                                   [--checkpoint FILE] [--parts FIRST-LAST]

The exact return of the game of three deals played perfectly, as lvodds --three-deals
works it out, shared among the processes of the run. --jobs gives each process that many
threads (default: one); --checkpoint FILE keeps each process's parts in FILE.K-of-N, so
that a stopped run of as many processes takes up where it was.
)";

// A process's sums as whole 64-bit words, the value's high half first.
using SumWords = std::array<std::int64_t, 5>;

// Splits the 128-bit value into two words so that the sums travel as plain MPI_INT64_T. A value of
// 2^64 + 5 becomes 1 and 5, and -1 becomes -1 and -1. SumsOf reads the words in this same order,
// so the two must change together.
SumWords WordsOf(const ThreeDealSums& s) {
    const auto value = static_cast<unsigned __int128>(s.Value);
    return {static_cast<std::int64_t>(value >> 64), static_cast<std::int64_t>(value), s.ThirdDeals,
            s.DealClasses, s.Deals};
}

ThreeDealSums SumsOf(const SumWords& w) {
    // Both halves go through uint64_t first: a low word with its top bit set would otherwise be
    // sign-extended and overwrite the high half with ones.
    const unsigned __int128 value = static_cast<unsigned __int128>(static_cast<std::uint64_t>(w[0]))
                                        << 64 |
                                    static_cast<std::uint64_t>(w[1]);
    return {static_cast<__int128>(value), w[2], w[3], w[4]};
}

// Returns the exit status of this process. The returns before the run come ahead of any collective
// call, so processes given the same arguments leave together and none is left waiting.
int Run(int argc, char** argv, int rank, int size) {
    OddsOptions options;
    try {
        // The option is put in front so that the shared parser reads the command line as a
        // three-deal run.
        std::vector<std::string> args{"--three-deals"};
        args.insert(args.end(), argv + 1, argv + argc);
        options = ParseOddsOptions(args);
        if (!options.Cards.empty())
            throw std::invalid_argument("lvodds_mpi analyses the whole game: give no cards.");
    } catch (const std::invalid_argument& e) {
        if (rank == 0)
            std::cerr << "lvodds_mpi: " << e.what() << '\n';
        return 2;
    }
    if (options.Help || options.Version) {
        if (rank == 0)
            std::cout << Usage;
        return 0;
    }
    const DrawCounts& counts = GameDrawCounts(options.Joker ? 53 : 52);
    ThreeDealRun run;
    run.FirstPart = options.FirstPart;
    run.LastPart = options.LastPart;
    // With four processes, rank 1 takes the parts at places 1, 5, 9 and so on of the range, so the
    // shares never overlap and together cover it.
    run.Share = rank;
    run.Shares = size;
    run.Jobs = options.Jobs > 0 ? options.Jobs : 1;
    run.Joker = options.Joker;
    // Rank 1 of 4 gets FILE.1-of-4. Each process writes its own file, and a run with another
    // number of processes, whose shares differ, does not pick it up.
    if (!options.Checkpoint.empty())
        run.Checkpoint =
            options.Checkpoint + "." + std::to_string(rank) + "-of-" + std::to_string(size);
    int failed = 0; // the exit status of a process that cannot go on
    ThreeDealSums sums;
    // A failure is recorded instead of returned at once, because the other processes will wait in
    // MPI_Allreduce until this one calls it too. The invalid_argument handler has to stand first,
    // as the std::exception one would catch it as well.
    try {
        sums = RunThreeDeals(counts, options.Pays, run, [&](std::int64_t done, std::int64_t total) {
            if (rank == 0)
                std::cerr << "\rThree deals: " << done << " of " << total
                          << " deal classes of the first process" << std::flush;
        });
    } catch (const std::invalid_argument& e) {
        std::cerr << "lvodds_mpi: " << e.what() << '\n';
        failed = 2;
    } catch (const std::exception& e) {
        std::cerr << "lvodds_mpi: " << e.what() << '\n';
        failed = 1;
    }
    if (rank == 0)
        std::cerr << "\r" << std::string(60, ' ') << "\r" << std::flush;
    int anyFailed = 0;
    // Every process learns the highest status: 0, 2, 0 and 1 give 2 everywhere. So all of them
    // leave here together, or all go on to the gather.
    MPI_Allreduce(&failed, &anyFailed, 1, MPI_INT, MPI_MAX, MPI_COMM_WORLD);
    if (anyFailed)
        return anyFailed;
    const SumWords mine = WordsOf(sums);
    std::vector<std::int64_t> all(mine.size() * static_cast<std::size_t>(size));
    // The receive count is that of one process, not of the whole buffer. Only rank 0 has its
    // buffer filled, with the words in rank order.
    MPI_Gather(mine.data(), static_cast<int>(mine.size()), MPI_INT64_T, all.data(),
               static_cast<int>(mine.size()), MPI_INT64_T, 0, MPI_COMM_WORLD);
    if (rank != 0)
        return 0;
    ThreeDealSums total;
    for (int r = 0; r < size; ++r) {
        SumWords w{};
        // Rank r's five words start at 5 * r, so those of rank 3 are 15 to 19.
        std::copy_n(all.begin() + static_cast<long>(r * mine.size()), mine.size(), w.begin());
        total += SumsOf(w);
    }
    PrintThreeDealGame(std::cout, counts, total, options.Pays, options.FirstPart, options.LastPart);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    MPI_Init(&argc, &argv);
    int rank = 0, size = 1;
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &size);
    // Run returns its status rather than exiting, so MPI_Finalize is reached after a reported
    // failure too.
    const int code = Run(argc, argv, rank, size);
    MPI_Finalize();
    return code;
}
