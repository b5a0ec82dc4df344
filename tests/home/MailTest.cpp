/*
 * Checks the two uses of a mail's attachments: the text that describes them in a row of the list,
 * and the crediting of them to the player with a notice on the screen. Both work on the same
 * TMailList, built here with only the fields that matter.
 */
#include "home/social/Mail.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using Mail = support::GameFixture;

// Several card ids are joined by a dollar sign; "0" and the empty text both stand for no cards.
TMailList mailWith(int gold, int money, int fragments, const std::string& cards) {
    return {.id = 7, .money = money, .gold = gold, .fragments = fragments, .cards = cards, .isNew = true};
}

TEST_F(Mail, ARowNamesOnlyWhatIsAttached) {
    const std::pair<TMailList, const char*> cases[] = {
        {mailWith(0, 0, 0, "0"), ""},
        {mailWith(0, 0, 0, ""), ""},
        {mailWith(100, 5000, 0, "0"), "(Attached: 100 Gold, 5000 Money)"},
        {mailWith(0, 0, 20, "21001$21002"), "(Attached: 20 Fragments, Cards)"},
        {mailWith(0, 0, 0, "12345"), ""},
    };
    for (const auto& [mail, expected] : cases)
        EXPECT_EQ(describeAttachments(mail), expected) << mail.cards;
}

TEST_F(Mail, OpeningCreditsEveryAttachmentAndNamesTheCards) {
    UserInfo& player = signIn();
    player.setGold(10);
    player.setMoney(0);
    player.setFragment(1);
    const auto owned = [&player](int id) { return player.getCardByCardID(id) != nullptr; };
    // Without this, the later checks could pass on cards the player had from the start.
    ASSERT_FALSE(owned(21004));
    ASSERT_FALSE(owned(21007));

    creditAttachments(mailWith(100, 5000, 20, "21004$21007$12345"));
    // Lets a frame pass before the notice is looked for.
    advance(0.1f);

    EXPECT_EQ(player.getGold(), 110);
    EXPECT_EQ(player.getMoney(), 5000);
    EXPECT_EQ(player.getFragment(), 21);
    EXPECT_TRUE(owned(21004));
    EXPECT_TRUE(owned(21007));
    // The id 12345 adds nothing to the notice, and the two cards beside it are still credited.
    const std::string notice =
        "Received: 100 Gold, 5000 Money, 20 Fragments, Cards: " + game().GetCardInfoByID(21004)->Name + ", " +
        game().GetCardInfoByID(21007)->Name;
    EXPECT_TRUE(support::Target(notice).spot()) << support::describeSight();
}

TEST_F(Mail, AMailWithoutAttachmentsCreditsAndShowsNothing) {
    UserInfo& player = signIn();
    player.setGold(10);
    creditAttachments(mailWith(0, 0, 0, "0"));
    advance(0.1f);
    EXPECT_EQ(player.getGold(), 10);
    EXPECT_FALSE(support::Target("Received").spot());
}

}  // namespace
}  // namespace kvor
