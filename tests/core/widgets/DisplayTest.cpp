/*
 * Checks how cards, scroll bars, currency counters and rows of nodes lay themselves out. The card
 * tests take a real record from the tables, change the fields in question, build the card and
 * inspect its children by tag. The others put nodes with simple sizes together, so that the
 * expected numbers can be worked out by hand.
 */
#include "core/widgets/Buttons.h"
#include "core/widgets/CCard.h"
#include "core/widgets/GraySprite.h"
#include "core/widgets/Layout.h"
#include "core/widgets/MyScrollBar.h"
#include "core/widgets/ResLabel.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

class DisplayTest : public support::GameFixture {
protected:
    static TCardInfo someUnit() { return TCardInfo::from(*game().GetCardInfoByID(21001), true); }

    static Ref<CCard> shown(const TCardInfo& info, float scale = 1) {
        auto face = CCard::create(info);
        // The scale is set before the photo is shown, so the stars and the skill strip are made
        // for a card that already has its final size.
        face->setScale(scale);
        face->ShowPhoto();
        return face;
    }

    /// From the top: "*" for a lit star, "." for a grey one.
    static std::string starsOf(const CCard& face) {
        std::string stars;
        // Stars have the tags 1 to 5 without gaps, so the first absent tag ends the count. A grey
        // star is told from a lit one by its GraySprite type.
        for (int tag = 1; tag <= 5 && face.childByTag(tag); ++tag)
            stars += face.childByTag<GraySprite>(tag) ? '.' : '*';
        return stars;
    }
};

TEST_F(DisplayTest, GreyStarsShowWhatUpgradesWillAdd) {
    // The number of stars equals the quality, and the set decides how many are grey. At quality 5,
    // set 40 leaves one grey, 20 two and 10 three; at quality 4, set 40 leaves two and 20 only
    // one. A card without an upgrade has no grey stars, and quality 6 shows no stars at all.
    const struct {
        int quality, upgrade, set;
        const char* stars;
    } cases[]{{5, 0, 40, "*****"}, {5, 1, 40, "****."}, {5, 1, 20, "***.."},
              {5, 1, 10, "**..."}, {4, 1, 40, "**.."},  {4, 1, 20, "***."},
              {3, 1, 20, "**."},   {1, 1, 20, "*"},     {6, 0, 10, ""}};
    TCardInfo info = someUnit();
    for (const auto& each : cases) {
        info.quality = each.quality;
        info.upgradedCardId = each.upgrade;
        info.set = each.set;
        EXPECT_EQ(starsOf(*shown(info)), each.stars);
    }
}

TEST_F(DisplayTest, StarsAndSkillsStayLegibleOnASmallCard) {
    xmlCard record = *game().GetCardInfoByID(21001);
    // The icon name is the text between the quotes after id=. If the closing quote is absent, the
    // name runs to the end, which gives fly.png. An empty skill leaves no gap in the list.
    record.Skill1 = "id='heal' n='1'";
    record.Skill2 = "";
    record.Skill3 = "id='fly";
    const TCardInfo info = TCardInfo::from(record, true);
    EXPECT_EQ(info.skillIcons, (std::vector<std::string>{"heal.png", "fly.png"}));

    const auto face = shown(info, 0.2f);
    const Node& strip = *face->childByTag(CCard::kSkillStripTag);
    // The strip undoes the card's scale completely, 1 / 0.2 = 5, while a star is enlarged only to
    // 1.75 and so appears at 0.35 of its size.
    EXPECT_FLOAT_EQ(face->childByTag(1)->scale(), 1.75f);
    EXPECT_FLOAT_EQ(strip.scale(), 5);
    EXPECT_EQ(strip.width(), 98);
    EXPECT_EQ(strip.children().front()->position().x, 43);
    EXPECT_EQ(strip.children().back()->position().x, 78);
    // Both axes are corrected separately, also after the card was built: x becomes 1 / 0.5 = 2 and
    // y stays at 5.
    face->setScaleX(0.5f);
    EXPECT_FLOAT_EQ(strip.scaleX(), 2);
    EXPECT_FLOAT_EQ(strip.scaleY(), 5);
}

TEST_F(DisplayTest, CardsThatAreUnownedUnknownOrWithoutAPhoto) {
    TCardInfo info = someUnit();
    info.owned = false;
    info.skillIcons.clear();
    const auto unowned = shown(info);
    for (const auto& part : unowned->children())
        EXPECT_EQ(part->color(), kDimmed);

    EXPECT_FALSE(CCard::create(99999));

    // A missing picture is reported once and leaves the card with a single child instead of
    // failing.
    info.image = "absent";
    EXPECT_EQ(shown(info)->children().size(), 1u);
    EXPECT_EQ(sandbox.takeErrors().size(), 1u);
}

TEST_F(DisplayTest, TheScrollBarFollowsItsListAndHidesAtRest) {
    auto* list = runningScene().add(ScrollView::create({100, 100}, Direction::Vertical));
    const auto thumb = Node::create();
    auto* bar = runningScene().add(MyScrollBar::create(thumb, Node::create(), {10, 200}));
    bar->setTableview(list);

    // With 400 of content in a view of 100 the thumb is 200 * 100 / 400 = 50 high. Offset -100 out
    // of -300 is a third of the way, so it stands at a third of the free 150, which is 50. For
    // 2000 the height would be 10 but does not go below 20, and content shorter than the view
    // fills the whole bar.
    const struct {
        float content, offset, thumbHeight, thumbY;
    } cases[]{
        {0, 0, 200, 0}, {50, 50, 200, 0}, {100.5f, -0.25f, 199, 1}, {2000, -1900, 20, 180}, {400, -100, 50, 50}};
    for (const auto& each : cases) {
        list->setContentSize({100, each.content});
        list->setContentOffset({0, each.offset});
        // The bar reads the list in its update, so it is called directly here, without letting
        // time pass.
        bar->update(0);
        EXPECT_NEAR(thumb->height(), each.thumbHeight, 0.1) << each.content;
        EXPECT_NEAR(thumb->position().y, each.thumbY, 0.1) << each.content;
    }
    // After about a second without movement the bar hides, and the next scroll brings it back in
    // the following frame.
    advance(1.1f);
    EXPECT_FALSE(bar->isVisible());
    list->scrollToStart();
    advance(0);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(DisplayTest, ACounterPulsesOnlyWhenItsCurrencyChanged) {
    auto* money = runningScene().add(ResLabel_Money::create("0", 20));
    auto* gold = runningScene().add(ResLabel_Gold::create("0", 20));
    onMessage(Notification::ResourceChange);
    signIn().setMoney(12345);
    onMessage(Notification::ResourceChange);
    EXPECT_EQ(money->text(), "12,345");
    // Both counters get the same message; only the one whose amount differs from what it showed
    // runs an action.
    EXPECT_EQ(money->runningActionCount(), 1);
    EXPECT_EQ(gold->runningActionCount(), 0);
}

TEST_F(DisplayTest, PartsOfALineFollowOneAnother) {
    const auto block = [](Size size) {
        auto node = Node::create();
        node->setContentSize(size);
        return node;
    };
    // The row is 30 + 5 + 20 = 55 wide and as high as its tallest part, 40.
    const auto row = makeRow({block({30, 10}), block({20, 40})}, 5);
    EXPECT_EQ(row->contentSize(), Size(55, 40));
    const Node* last = addAfter(*row->children().back(), block({10, 10}), 2, {.scale = 2});
    // The new node starts 2 behind the right edge, at 57. Scaled by 2 it measures 20 by 20, and it
    // is centred on its neighbour's height: (40 - 20) / 2 = 10.
    EXPECT_EQ(last->boundingBox(), Rect(57, 10, 20, 20));
}

}  // namespace
}  // namespace kvor
