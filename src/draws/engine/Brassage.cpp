/*
 * Gives every entry a distinct draw code from 1 to nbj. Entries are first ordered by entry number,
 * then split into shooters and pointers. The first k shooters take random codes 1 to k from a
 * shrinking pool, and any remaining shooters take the top codes in descending order. Pointers then
 * take random codes starting at k + 1 from a second pool. Each random pick scales
 * RandomSource::next by the size of the pool that is left.
 */
#include "Brassage.h"

#include <algorithm>
#include <numeric>

namespace qv::draws {

namespace {

// A position 0 to n - 1, drawn from u.
int drawPosition(RandomSource& random, int n)
{
    // The clamp keeps a value of next() at 1 or above, or below 0, inside the pool, so position n
    // is never read.
    const int p = static_cast<int>(random.next() * n);
    return std::clamp(p, 0, n - 1);
}

// The shooters' pool: the code drawn is replaced by the last code still in the pool.
void dealShooters(const std::vector<std::size_t>& listed, std::vector<int>& codes, RandomSource& random)
{
    std::vector<int> codesdispo(listed.size());
    std::iota(codesdispo.begin(), codesdispo.end(), 1);
    int n = static_cast<int>(codesdispo.size());
    for (const std::size_t entry : listed) {
        const int p = drawPosition(random, n);
        codes[entry] = codesdispo[p];
        // Moving the last code into the slot just drawn keeps the live pool in the first n places:
        // pool 1,2,3,4 with p = 1 gives code 2 and leaves 1,4,3.
        codesdispo[p] = codesdispo[n - 1];
        --n;
    }
}

// The pointers' pool, codes first, first + 1, ...: the code drawn is replaced by the first code
// still in the pool.
void dealPointers(const std::vector<std::size_t>& listed, int first, std::vector<int>& codes, RandomSource& random)
{
    std::vector<int> codesdispo(listed.size());
    std::iota(codesdispo.begin(), codesdispo.end(), first);
    const int m = static_cast<int>(codesdispo.size());
    for (int front = 0; front < m; ++front) {
        // The live pool sits in the places from front to the end; for example, first = 3 with pool
        // 3,4,5 and p = 2 gives 5, and the pool becomes 4,3.
        const int p = front + drawPosition(random, m - front);
        codes[listed[static_cast<std::size_t>(front)]] = codesdispo[p];
        codesdispo[p] = codesdispo[front];
    }
}

}  // namespace

std::vector<int> brassage(const std::vector<DrawEntry>& entries, int nbrencontres, RandomSource& random)
{
    std::vector<std::size_t> byNumber(entries.size());
    std::iota(byNumber.begin(), byNumber.end(), std::size_t{0});
    // A stable sort keeps the input order between entries that share an entry number.
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].numengag < entries[b].numengag; });

    std::vector<std::size_t> shooters;
    std::vector<std::size_t> pointers;
    for (const std::size_t entry : byNumber)
        (entries[entry].tireur ? shooters : pointers).push_back(entry);

    const int nbj = static_cast<int>(entries.size());
    const int nbt = static_cast<int>(shooters.size());
    // Example: 10 entries, 5 shooters, 2 games gives k = min(5, 4) = 4; the fifth shooter gets
    // code 10 and the 5 pointers get codes 5 to 9 at random.
    const std::size_t k = static_cast<std::size_t>(nbt == nbj ? nbj : std::min(nbt, 2 * nbrencontres));

    std::vector<int> codes(entries.size(), 0);
    const std::vector<std::size_t> leading(shooters.begin(), shooters.begin() + static_cast<std::ptrdiff_t>(k));
    dealShooters(leading, codes, random);
    int highest = nbj;
    // Any shooter beyond k counts down from nbj in entry-number order, so no random number is
    // drawn for it.
    for (std::size_t i = k; i < shooters.size(); ++i)
        codes[shooters[i]] = highest--;
    dealPointers(pointers, static_cast<int>(k) + 1, codes, random);
    return codes;
}

}  // namespace qv::draws
