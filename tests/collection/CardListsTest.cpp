#include "cards/card.h"
#include "collection/filter/CardFilter.h"
#include "collection/handbook/CardCatalogue.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using CardLists = support::GameFixture;
using Ids = std::vector<int>;

Ids idsOf(const auto& cards, auto idOf) {
    Ids ids;
    for (const auto& each : cards)
        ids.push_back(std::invoke(idOf, each));
    return ids;
}

TEST_F(CardLists, FiltersCombineAndEqualCardsKeepTheirOrder) {
    using namespace ScreeningMenuTag;
    // Attack, HP, countdown: 0/14/0, 2/4/1, 3/5/2, 1/4/0, 2/3/1.
    constexpr int kLeader = 10001, kRifleman = 21001, kBoar = 22005, kScout = 21002, kGrenadier = 22001;
    CardArray owned;
    for (const int id : {kLeader, kRifleman, kBoar, kScout, kGrenadier})
        owned.push_back(card::create(id, me));

    const std::pair<Ids, Ids> cases[] = {
        {{}, {kLeader, kRifleman, kBoar, kScout, kGrenadier}},
        {{Leaders}, {kLeader}},
        {{AllStars + 2}, {kLeader, kBoar}},
        {{Units, AllStars + 1, AllCountries + 2}, {kGrenadier}},
        {{MostAttack}, {kBoar, kRifleman, kGrenadier, kScout, kLeader}},
        {{MostHp}, {kLeader, kBoar, kRifleman, kScout, kGrenadier}},
        {{LongestCountdown}, {kBoar, kRifleman, kGrenadier, kLeader, kScout}},
        {{LeastAttack}, {kLeader, kScout, kRifleman, kGrenadier, kBoar}},
        {{LeastHp, Units}, {kGrenadier, kRifleman, kScout, kBoar}},
        {{ShortestCountdown}, {kLeader, kScout, kRifleman, kGrenadier, kBoar}},
    };
    for (const auto& [choices, expected] : cases) {
        game().ResetAllSort();
        for (const int choice : choices)
            EXPECT_TRUE(makeChoice(choice));
        EXPECT_EQ(idsOf(filteredAndSorted(owned), &card::cardId), expected) << testing::PrintToString(choices);
    }
    EXPECT_FALSE(makeChoice(ShortestCountdown));
}

TEST_F(CardLists, CopiesStackAtThePlaceOfTheKeptOne) {
    const CardArray owned{card::create(21001, me), card::create(21002, me), card::create(21001, me)};
    const CardList cards(owned.begin(), owned.end());

    const auto first = stackCopies(cards, KeptCopy::First);
    EXPECT_EQ(idsOf(first, &CardStack::count), (Ids{2, 1}));
    EXPECT_EQ(first.front().top.get(), cards.front());
    const auto last = stackCopies(cards, KeptCopy::Last);
    EXPECT_EQ(idsOf(last, &CardStack::count), (Ids{1, 2}));
    EXPECT_EQ(last.back().top.get(), cards.back());
}

TEST(HandbookOrder, KeepsUpgradeLinesTogetherAndSurvivesCircles) {
    const auto record = [](int id, int quality, int upgrade = 0, int set = 1) {
        TCardInfo info;
        info.cardId = id;
        info.quality = quality;
        info.upgradedCardId = upgrade;
        info.set = set;
        return info;
    };
    const std::pair<std::vector<TCardInfo>, Ids> cases[] = {
        {{record(1, 2), record(2, 1), record(3, 1, 0, 0)}, {2, 1}},
        {{record(1, 1, 4), record(2, 1, 9), record(3, 2), record(4, 3, 3)}, {1, 4, 3, 2}},
        {{record(1, 1), record(2, 1), record(3, 1, 1), record(4, 1)}, {2, 3, 1, 4}},
        {{record(1, 1, 3), record(2, 1, 2), record(3, 1, 1)}, {1, 3, 2}},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(idsOf(inHandbookOrder(records), &TCardInfo::cardId), expected);
}

}  // namespace
}  // namespace kvor
