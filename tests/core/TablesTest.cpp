/*
 * Checks how XML records become the game's lookup tables. Most tests write a small table through
 * the fixture, reload, and read the result from the global game object, while one calls the
 * decoder directly and another builds its name table in memory. Mission entries and rank rewards
 * that belong to a player are read only after signing in, because they hang on the signed-in user.
 */
#include "tests/core/TableFixture.h"

namespace kvor {
namespace {

using TablesTest = support::TableFixture;

// A target of 0 means that the card has no further upgrade, so upgrade(3, 0) ends a chain.
std::string upgrade(int from, int to) {
    return format("<Card><ID>%d</ID><UpdateCard>%d</UpdateCard></Card>", from, to);
}

TEST_F(TablesTest, FieldsFallBackToDefaultsAndALaterRecordOrFieldWins) {
    // The element name of a record does not matter here: Other becomes card 2 just as Card becomes
    // card 1. The second record with ID 1 replaces the first, and within it the last Name wins, so
    // three records leave two cards. A number is read from the front of its text, which gives -4
    // for " -4 lives" and 0 for "many".
    loadTable("xml/Card.xml",
              "<Card><ID>1</ID><Name>Old</Name></Card>"
              "<Other><HP> -4 lives</HP><ID>2</ID><Attack>many</Attack><Name/><Des> joined  later "
              "</Des><Unknown>1</Unknown>"
              "</Other>"
              "<Card><ID>1</ID><Name>Newer</Name><Name>New</Name></Card>");

    ASSERT_EQ(game().cardTable.size(), 2u);
    EXPECT_EQ(game().GetCardInfoByID(1)->Name, "New");
    EXPECT_EQ(game().GetCardInfoByID(2)->HP, -4);
    EXPECT_EQ(game().GetCardInfoByID(2)->Attack, 0);
    EXPECT_EQ(game().GetCardInfoByID(2)->Name, "");
    EXPECT_EQ(game().GetCardInfoByID(2)->Des, " joined  later ");
    EXPECT_EQ(game().GetCardInfoByID(3), nullptr);
    // Decoding works through a temporary file, which must be gone once the reload has ended.
    EXPECT_FALSE(files::exists(sandbox.folder() + "Temp.dat"));
}

TEST_F(TablesTest, AScrambledFileIsUnscrambledWithTheRepeatingKey) {
    const std::string_view key = build::tableKey();
    ASSERT_EQ(key.size(), 21u);
    // Each stored byte is the key's own character, so every plain byte is zero; byte 21 takes character 0 again.
    std::string stored(key);
    stored += key.front();
    ASSERT_TRUE(files::writeAtomically(sandbox.folder() + "Update/xml/Zero.xml", stored));
    ASSERT_TRUE(files::writeAtomically(sandbox.folder() + "Update/xml/Empty.xml", ""));

    const auto temporaryFile = GlobalData::DecodeXML("xml/Zero.xml");
    ASSERT_TRUE(temporaryFile);
    // Decoding adds a newline at the end, so 22 stored bytes come out as 23.
    EXPECT_EQ(files::read(*temporaryFile), std::string(22, '\0') + '\n');
    EXPECT_FALSE(GlobalData::DecodeXML("xml/Empty.xml"));
    EXPECT_FALSE(GlobalData::DecodeXML("xml/Absent.xml"));
}

TEST_F(TablesTest, MissionsAreGroupedBetweenPlaceholdersAndStartClosed) {
    loadTable("xml/MessionInfo.xml",
              "<Area><GrowId>1</GrowId><GainGold>50</GainGold></Area>"
              "<Mession><ID>1</ID><GrowId>1</GrowId></Mession>"
              "<Area><GrowId>2</GrowId></Area>"
              "<Mession><ID>9</ID><GrowId>2</GrowId></Mession>"
              "<Mession><ID>2</ID><GrowId>1</GrowId><Energy>6</Energy></Mession>");

    std::vector<int> ids;
    // Group 1 collects missions 1 and 2 although mission 9 of group 2 stands between them in the
    // file. An entry with ID 0 is placed at each end, which gives 0, 1, 2, 0.
    for (const XmlMission& mission : *game().missionTable.find(1))
        ids.push_back(mission.ID);
    EXPECT_EQ(ids, (std::vector{0, 1, 2, 0}));
    EXPECT_FALSE(game().missionAreaTable.contains(2)) << "areas end at the first mission";
    // Mission 9 exists, but in group 2; the lookup needs both the group and the ID to match.
    EXPECT_EQ(game().GetXmlMissionByIds(1, 9), nullptr);
    EXPECT_EQ(GlobalData::GetMissionInfoByIds(1), nullptr) << "signed out";

    signIn();
    EXPECT_TRUE(GlobalData::GetMissionInfoByIds(1)->isOpen);
    EXPECT_FALSE(GlobalData::GetMissionInfoByIds(2)->isOpen);
    EXPECT_EQ(GlobalData::GetMissionInfoByIds(2)->energy, 6);
    EXPECT_EQ(GlobalData::GetMissionInfoByIds(9)->areaId, 2);
    EXPECT_EQ(GlobalData::GetMissionAreaInfoByIds(1)->gainGold, 50);
}

TEST_F(TablesTest, OneFileFeedsTheThreeBattleTables) {
    // The element name picks the table and the key: Battlefield goes by Type, Battle by ID and
    // Area by GrowId. Each Grow inside a battle makes a group, even an empty one, so battle 7 has
    // two.
    loadTable("xml/Battle.xml",
              "<Battlefield><Type>3</Type><Icon>rad</Icon></Battlefield>"
              "<Battle><ID>7</ID><Grow><OddsNum>2</OddsNum><Card>1,2</Card></Grow><Grow/></Battle>"
              "<Area><GrowId>4</GrowId><AttackNum>5</AttackNum></Area>");

    ASSERT_EQ(game().battleTable.size(), 1u);
    ASSERT_EQ(game().battleTable.find(7)->groups.size(), 2u);
    EXPECT_EQ(game().battleTable.find(7)->groups[0].Card, "1,2");
    EXPECT_EQ(game().battleFieldTable.find(3)->Icon, "rad");
    EXPECT_EQ(game().battleAreaTable.find(4)->AttackNum, 5);
}

TEST_F(TablesTest, UpgradeChainsRunBothWaysAndSurviveALoop) {
    loadTable("xml/Card.xml",
              upgrade(2, 3) + upgrade(1, 2) + upgrade(3, 0) + upgrade(4, 0) + upgrade(5, 6) + upgrade(6, 5));
    // The search walks back to the cards that lead to the given one and forward to those it leads
    // to: from 2 it finds 1 behind and 3 ahead. In the loop 5 to 6 to 5 the way back from 5 finds
    // 6 and must stop there, because 5 is already in the chain.
    EXPECT_EQ(game().SearchAllByID(2), (std::vector{1, 2, 3}));
    EXPECT_EQ(game().SearchAllByID(4), (std::vector{4}));
    EXPECT_EQ(game().SearchAllByID(5), (std::vector{6, 5}));
}

TEST_F(TablesTest, RankRewardsBecomeBandsOfPlaces) {
    loadTable("xml/Contest.xml",
              "<Rank><Level>1</Level><RankName>Private</RankName></Rank>"
              "<RankGain><Rank>10</Rank></RankGain><RankGain><Rank>50</Rank></RankGain>"
              "<RankGain><Rank>0</Rank></RankGain>");
    const UserInfo& player = signIn();

    std::vector<std::pair<int, int>> bands;
    for (const TRankRewardTable& band : player.rankRewards)
        bands.emplace_back(band.rankFrom, band.rankTo);
    // Each RankGain gives the last place of its band, and the next band starts one place later: 10
    // and 50 give 1 to 10 and 11 to 50. A Rank of 0 leaves the band open, so it ends at the
    // largest int.
    EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{1, 10}, {11, 50}, {51, 2147483647}}));
    EXPECT_EQ(player.rankName, "Private");
}

TEST_F(TablesTest, ADamagedDownloadLeavesThePresentTables) {
    const std::size_t cards = game().cardTable.size();
    ASSERT_GT(cards, 0u);
    // The first card is complete, but the text breaks off inside the second, in the middle of a
    // UTF-8 character. Nothing of such a file may be taken over, not even its good first record.
    download("xml/Card.xml", "<Root><Card><ID>1</ID></Card><Card><Name>\xE4");
    game().ReloadXml();

    EXPECT_EQ(game().cardTable.size(), cards);
    EXPECT_EQ(sandbox.takeErrors(), std::vector<std::string>{"Cannot read the table xml/Card.xml"});
}

TEST(NameTable, DrawsOnlyPartsOfTheTypeAndSex) {
    // An entry holds type, sex and text. The draw is random, so it is repeated to give a wrong
    // pick such as Jack, who has the right type but the other sex, a chance to appear.
    const NameTable names{{{1, 1, "Iron"}, {2, 1, "Jack"}, {2, 2, "Jill"}}};
    for (int draw = 0; draw < 20; ++draw)
        ASSERT_EQ(names.getName(1, NameTable::kAnySex) + names.getName(2, 2), "IronJill");
    EXPECT_EQ(names.getName(3, NameTable::kAnySex), "");
}

}  // namespace
}  // namespace kvor
