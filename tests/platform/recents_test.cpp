// The table of recent values that keeps text masks and stamps: bounded by weight, the least
// recently used value goes first and one at a time, and values asked for in turn beyond its
// room leave the ones it holds in place instead of emptying it.
#include "platform/raster/recents.h"

#include <gtest/gtest.h>

#include <string>

using Table = platform::TableRecente<int, std::string>;

namespace {

// Asks for the keys 0 to n - 1 in turn, keeping each one missing (weight 1); the hits.
int tour(Table& t, int n)
{
    int trouves = 0;
    for (int k = 0; k < n; ++k) {
        if (t.trouver(k)) {
            ++trouves;
            continue;
        }
        std::string v = std::to_string(k);
        t.garder(k, std::move(v), 1);
    }
    return trouves;
}

} // namespace

TEST(TableRecente, GardeSousSonPoidsEtRendLaValeur)
{
    Table t(10);
    std::string v = "un";
    ASSERT_NE(t.garder(1, std::move(v), 4), nullptr);
    ASSERT_NE(t.trouver(1), nullptr);
    EXPECT_EQ(*t.trouver(1), "un");
    EXPECT_EQ(t.trouver(2), nullptr);
    EXPECT_EQ(t.poids(), 4u);
    t.alourdir(1, 3);
    EXPECT_EQ(t.poids(), 7u);
}

// The value used least recently goes to make room, and it alone; the weight stays bounded.
TEST(TableRecente, LaMoinsRecenteSortSeule)
{
    Table t(3);
    tour(t, 3);
    // Long unused: 0 then 2 were asked for again, 1 is the oldest.
    for (int i = 0; i < 8; ++i)
        t.trouver(i % 2 ? 0 : 2);
    std::string v = "trois";
    ASSERT_NE(t.garder(3, std::move(v), 1), nullptr);
    EXPECT_EQ(t.size(), 3u);
    EXPECT_LE(t.poids(), t.poidsMax());
    EXPECT_EQ(t.trouver(1), nullptr);
    for (int k : { 0, 2, 3 })
        EXPECT_NE(t.trouver(k), nullptr) << k;
}

// Asked for in turn, keys within the room are all found from the second turn on; beyond the
// room, the table keeps what it holds (its room in hits each turn) where dropping the oldest
// would find none; a value heavier than the table is not kept.
TEST(TableRecente, DesClesEnTourneeAuDelaDeLaPlaceGardentLeursTrouvailles)
{
    struct Cas {
        int place, cles, trouvesAuTroisiemeTour;
    };
    for (const Cas c : { Cas { 100, 100, 100 }, Cas { 100, 50, 50 }, Cas { 100, 105, 100 }, Cas { 100, 150, 100 } }) {
        Table t(size_t(c.place));
        tour(t, c.cles);
        tour(t, c.cles);
        EXPECT_EQ(tour(t, c.cles), c.trouvesAuTroisiemeTour) << c.cles << " keys";
        EXPECT_LE(t.poids(), t.poidsMax());
    }
    Table t(10);
    std::string lourde = "lourde";
    EXPECT_EQ(t.garder(1, std::move(lourde), 11), nullptr);
    EXPECT_EQ(lourde, "lourde");  // left to the caller
    EXPECT_EQ(t.size(), 0u);
}

// When the keys asked for change (another zoom), the old ones go as the new ones come.
TEST(TableRecente, LesAnciennesClesCedentLaPlace)
{
    Table t(100);
    tour(t, 100);
    tour(t, 100);
    int trouves = 0;
    for (int fois = 0; fois < 4; ++fois) {
        trouves = 0;
        for (int k = 1000; k < 1100; ++k) {
            if (t.trouver(k)) {
                ++trouves;
                continue;
            }
            std::string v = std::to_string(k);
            t.garder(k, std::move(v), 1);
        }
    }
    EXPECT_EQ(trouves, 100);
    EXPECT_EQ(t.trouver(5), nullptr);
}
