// schedgen <data-dir> [--from 1] [--games 64] [--rounds 10] [--threads 3]: computes the stored
// super-mêlée schedules and writes usys_t2.tsv and usys_t3.tsv into <data-dir>, then prints,
// for each size, the cumulative repeated team-mates and opponents of the schedule against
// the formula's. A build tool: the normal build compiles it but never runs it, and its
// output is committed as data. Deterministic: the same arguments give the same files.

#include "PairRepeats.h"
#include "ScheduleFile.h"
#include "ScheduleSearch.h"
#include "draws/engine/SuperRound.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace qv;

struct Job {
    int nbparequipe = 2;
    int games = 1;
    std::vector<draws::Rencontres> rounds;
    std::string report;
};

std::string repeatsLine(const char* what, const std::vector<schedules::Repeats>& repeats)
{
    std::ostringstream line;
    line << "  " << what << ":";
    for (const schedules::Repeats& r : repeats)
        line << ' ' << r.opponents << '[' << r.mates << ']';
    return line.str();
}

void run(Job& job, int rounds)
{
    const std::uint64_t seed =
        1000003ULL * static_cast<std::uint64_t>(job.nbparequipe) + static_cast<std::uint64_t>(job.games);
    job.rounds = schedules::searchSchedule(job.games, job.nbparequipe, rounds, seed);
    std::vector<draws::Rencontres> formula;
    for (int t = 1; t <= rounds; ++t)
        formula.push_back(draws::superFormulaRound(t, job.games, job.nbparequipe));
    const int players = 2 * job.nbparequipe * job.games;
    job.report = "P=" + std::to_string(job.nbparequipe) + " G=" + std::to_string(job.games)
                 + " opponents[mates] over rounds 1..t\n"
                 + repeatsLine("schedule", schedules::cumulativeRepeats(job.rounds, players)) + "\n"
                 + repeatsLine("formula ", schedules::cumulativeRepeats(formula, players)) + "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: schedgen <data-dir> [--from MIN] [--games MAX] [--rounds R] [--threads N]\n");
        return 2;
    }
    const std::string dataDir = argv[1];
    int minGames = 1, maxGames = 64, rounds = 10, threads = 3;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--games")
            maxGames = value;
        else if (option == "--from")
            minGames = value;
        else if (option == "--rounds")
            rounds = value;
        else if (option == "--threads")
            threads = value;
    }

    // The largest sizes first, so that the threads end together.
    std::vector<Job> jobs;
    for (int games = maxGames; games >= minGames; --games)
        for (const int p : {3, 2})
            jobs.push_back({p, games, {}, {}});
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(threads, 1); ++w)
        workers.emplace_back([&] {
            for (std::size_t j = next++; j < jobs.size(); j = next++)
                run(jobs[j], rounds);
        });
    for (std::thread& worker : workers)
        worker.join();

    for (const int p : {2, 3}) {
        const std::string path = dataDir + "/usys_t" + std::to_string(p) + ".tsv";
        std::ofstream out(path, std::ios::binary);
        schedules::writeScheduleHeader(out, p);
        for (auto job = jobs.rbegin(); job != jobs.rend(); ++job)
            if (job->nbparequipe == p) {
                schedules::writeSchedule(out, job->games, p, job->rounds);
                std::fputs(job->report.c_str(), stdout);
            }
        if (!out) {
            std::fprintf(stderr, "schedgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
