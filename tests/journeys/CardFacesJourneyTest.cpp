/*
 * Lays card faces out on a plain layer above the running scene and takes a picture of them, once
 * as they look in battle and once as they look outside it. Most cards are chosen from the card
 * table by kind, rarity and skills, so the pictures follow the game's data. The first test has no
 * checks of its own beyond the picture; the second also asserts that each kind has a card and that
 * its photo can be shown.
 */
#include "cards/card.h"
#include "core/widgets/CCard.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::Journey;

constexpr int kQualities = 5;
constexpr int kCarrier = 26017;
constexpr int kAboveEveryScreen = 10000;

// The scale is set on the card but the place on its face sprite. The table holds the card, and the
// returned reference lets the caller add a state to it.
card& addFace(Node& table, const xmlCard& record, Point place, float scale) {
    card& shown = *table.add(card::create(record.ID, me));
    shown.setCardVisible(true);
    shown.setScale(scale);
    shown.faceSprite->setPosition(place);
    shown.hideCountdown();
    return shown;
}

TEST_F(Journey, CardFacesOfEveryKindCountryAndQuality) {
    player.launch();
    game().loadSkillTable();
    Node& table = *runningScene().add(LayerColor::create({0x1b, 0x22, 0x2a}, 255), {.z = kAboveEveryScreen});
    for (int kind = CardKind::Leader; kind <= CardKind::Tactic; ++kind) {
        for (int quality = 1; quality <= kQualities; ++quality) {
            const auto fits = [=](const xmlCard& each) {
                return card::typeOfCard(each.ID) == kind && each.Rarity == quality;
            };
            // Varies the country across the grid and stays within 1 to 5: where kind and quality
            // add up to 7 it is 1 + 7 % 5 = 3, and one quality further it is 4.
            const int country = 1 + (kind + quality) % kQualities;
            const xmlCard* record =
                game().cardTable.findIf([=](const xmlCard& each) { return fits(each) && each.Type == country; });
            // A card of the wanted country comes first, then any of that kind and quality. If
            // there is none, the place stays blank.
            if (record || (record = game().cardTable.findIf(fits)))
                addFace(table, *record, {120 * quality - 50, 715 - 158 * kind}, 0.33f);
        }
    }
    const xmlCard& richest = *game().cardTable.findIf(
        [](const xmlCard& each) { return card::typeOfCard(each.ID) == CardKind::Unit && !each.Skill3.empty(); });
    addFace(table, richest, {790, 400}, 1).setSkillImageForLarge();
    addFace(table, richest, {710, 90}, 0.37f).setCardNumber(12);
    addFace(table, richest, {850, 90}, 0.37f).setCardGray(true);
    card& afflicted = addFace(table, richest, {1040, 90}, 0.33f);
    afflicted.createLabelForState(SkillKey::Stun, 0);
    afflicted.createLabelForState(SkillKey::Poison, 3);
    // Called once both labels exist, so that it can place the two together.
    afflicted.setLabelPositon();
    addFace(table, *game().cardTable.find(kCarrier), {1043, 400}, 0.55f).setSkillImageForLarge();
    player.screenshot("card-faces");
}

TEST_F(Journey, TheFacesOutsideBattleOfEveryKindOwnedOrNot) {
    player.launch();
    Node& table = *runningScene().add(LayerColor::create({0x1b, 0x22, 0x2a}, 255), {.z = kAboveEveryScreen});
    float x = 100;
    for (int kind = CardKind::Leader; kind <= CardKind::Tactic; ++kind) {
        // The richest of the kind, one that can still be upgraded before others, for its grey stars.
        const auto worth = [](const xmlCard& each) { return each.Rarity + (each.UpdateCard != 0 ? 10 : 0); };
        const xmlCard* record = nullptr;
        for (const xmlCard& each : game().cardTable) {
            // An upgradable card of rarity 1 is worth 11 and beats a final one of rarity 5. Of two
            // equals the earlier stays, as only a greater worth replaces it.
            if (card::typeOfCard(each.ID) == kind && (!record || worth(each) > worth(*record)))
                record = &each;
        }
        ASSERT_TRUE(record) << kind;
        for (const bool owned : {true, false}) {
            auto face = CCard::create(TCardInfo::from(*record, owned));
            face->setScale(0.4f);
            ASSERT_TRUE(face->ShowPhoto());
            table.add(face, {.at = {x, 420}});
            x += 135;
        }
    }
    table.add(CCard::createShown(game().cardTable.records().front().ID, 0.25f), {.at = {100, 130}});
    player.screenshot("card-faces-outside-battle");
}

}  // namespace
}  // namespace kvor
