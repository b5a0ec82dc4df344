#pragma once

#include <string>
#include <vector>

// The records of the data tables. Members are spelt like the elements they are read from.

namespace kvor {

struct xmlCard {
    int ID = 0;
    std::string Name{};
    int Type = 0;  ///< The country.
    std::string Image{};
    int Attack = 0;
    int HP = 0;
    int Cooldown = 0;
    int Rarity = 0;
    int Unique = 0;
    std::string Skill1{};
    std::string Skill2{};
    std::string Skill3{};
    int UpdateCard = 0;  ///< The card this one upgrades into; 0 for none.
    int UpdateUses = 0;
    int UpdateMoney = 0;
    int BaseNum = 0;
    int GetMoney = 0;
    int Set = 0;
    std::string Des{};
    int CopyCost = 0;
    int Recover = 0;
    std::string Atype{};  ///< The skill record whose animations the plain attack uses.
};

/// A skill, or a type of plain attack.
struct xmlSkill {
    std::string ID{};
    std::string Name{};
    std::string Des{};
    std::string AllDes{};
    std::string Icon{};
    std::string Anim{};
    std::string TargetAnim{};
    std::string LoopAnim{};
    std::string Sound{};
    int Type = 0;
    int BuffType = 0;
    int BuffTurn = 0;
    int IsClear = 0;
    int ObjType = 0;
    std::string BuffDes{};
};

struct XmlMissionAreaData {
    int GrowId = 0;  ///< The area's id.
    std::string Name{};
    std::string Des{};
    std::string Img{};  ///< Key in the map table.
    std::string Map{};
    std::string Env{};
    int GainGold = 0;
};

struct XmlMission {
    int ID = 0;      ///< 0 for the placeholder at either end of an area.
    int GrowId = 0;  ///< The area's id.
    std::string Name{};
    int NextMession = 0;
    int Level = 0;
    int Energy = 0;
    int Exp = 0;
    int Money = 0;
    std::string Commander{};
    std::string Card{};  ///< The enemy's card ids, separated by ",".
    int CompleteNum = 0;
    std::string RwDes{};
    std::string RwCard{};
    std::string RwRarity{};
    std::string Guides{};
    std::string RandomCard{};
    std::string EvaluateNum{};
    int AttackNum = 0;  ///< Attempts per day.
};

struct XmlBattleGroup {
    int OddsNum = 0;
    std::string Card{};
};

/// An action battle.
struct XmlBattle {
    int ID = 0;
    int MainType = 0;
    int Type = 0;  ///< The number of its `Environment`.
    std::string Name{};
    std::string Des{};
    std::string Guides{};
    int Difficulty = 0;
    int Energy = 0;
    int Exp = 0;
    int Money = 0;
    int CompleteNum = 0;
    std::string RwRarity{};
    std::string RwFragment{};
    std::string EvaluateNum{};
    int Commander = 0;
    std::string Map{};
    int Level = 0;
    std::vector<XmlBattleGroup> groups{};
};

/// The area of a group of action battles.
struct XmlBattleArea {
    int GrowId = 0;  ///< The group's id.
    std::string Name{};
    std::string Map{};  ///< Key in the map table.
    std::string Des{};
    int MainType = 0;
    int AttackNum = 0;
};

/// How an `Environment` is presented.
struct XmlBattleField {
    int Type = 0;
    std::string Icon{};
    std::string Name{};
    std::string Des{};
};

struct XmlMap {
    std::string Index{};
    std::string Map{};
    std::string Env{};
};

/// A practice opponent.
struct XmlTeaching {
    int Commander = 0;
    std::string Card{};
    std::string Des{};
};

struct XmlConfig {
    std::string key{};
    std::string Port{};
    std::string IP{};
    int CardManageTableViewSpeed = 5;
};

/// A named place of a battle screen.
struct xmlPosData {
    std::string Name{};
    int width = 0;
    int height = 0;
    int positionX = 0;
    int positionY = 0;
};

/// A part of a random player name.
struct XmlNameData {
    int Type = 0;
    int Sex = 0;
    std::string Value{};
};

struct XmlRank {
    int Level = 0;
    int NeedHonor = 0;
    std::string RankName{};
    int GainMoney = 0;
};

struct XmlRankGain {
    int Rank = 0;  ///< The last arena place that earns this reward; 0 for all the rest.
    std::string Des{};
    int GainGold = 0;
};

}  // namespace kvor
