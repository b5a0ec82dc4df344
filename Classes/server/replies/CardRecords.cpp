/*
 * Decodes the compact card data in a message and writes the numbers into the card and skill
 * tables. analysisStr cuts the message into one body per card, and analysisCard reads a body as a
 * run of keys, each followed directly by its number. Nothing marks where a number ends, so the
 * widths in the field tables decide where the next key starts. The skill blocks of a card are
 * matched to its skills by a hash of the skill id.
 */
#include "server/replies/CardRecords.h"

#include <optional>

#include "core/GlobalData.h"

namespace kvor {
namespace {

// Each byte is one digit, so the bytes 1 and 2 make 1 * 128 + 2 = 130.
constexpr int kDigitBase = 128;
constexpr std::size_t kLengthDigits = 2;
constexpr std::size_t kKeyLength = 3;
constexpr std::size_t kSkillIdDigits = 4;
constexpr std::size_t kMostSkills = 3;
/// A skill spec begins "id='".
constexpr std::size_t kSpecIdStart = 4;

template <class Record>
struct Field {
    std::string_view key;
    int Record::*member;
    std::size_t digits = 1;
};

// Serves both for reading the bytes and for copying into the table, so an entry added here takes
// part in both. A field without a width takes one byte.
constexpr Field<xmlCard> kCardFields[]{
    {"id", &xmlCard::ID, 3},      {"ty", &xmlCard::Type},
    {"at", &xmlCard::Attack},     {"hp", &xmlCard::HP},
    {"co", &xmlCard::Cooldown},   {"ra", &xmlCard::Rarity},
    {"un", &xmlCard::Unique},     {"uc", &xmlCard::UpdateCard, 3},
    {"uu", &xmlCard::UpdateUses}, {"um", &xmlCard::UpdateMoney, 4},
    {"bn", &xmlCard::BaseNum},    {"se", &xmlCard::Set},
};

constexpr Field<xmlSkill> kSkillFields[]{
    {"ty", &xmlSkill::Type},
    {"by", &xmlSkill::BuffType},
    {"bu", &xmlSkill::BuffTurn},
    {"cl", &xmlSkill::IsClear},
};

/// Takes keys and numbers off the front of some bytes, and never reads past their end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    std::string_view take(std::size_t count) {
        // substr shortens a count that goes past the end, and the prefix is removed by the size
        // really taken.
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    /// None when the bytes end inside the key.
    std::optional<std::string_view> key() {
        const std::string_view padded = take(kKeyLength);
        if (padded.size() < kKeyLength)
            return std::nullopt;
        // A two-letter key is filled up with a zero byte, which is cut off here so that it
        // compares equal to the names in the tables.
        return padded.substr(0, padded.find('\0'));
    }

    /// Most significant digit first; 0 when it is cut off.
    int number(std::size_t digits) {
        const std::string_view bytes = take(digits);
        // The widest fields have four digits, and even four bytes of 255 stay within an int; a
        // fifth digit could overflow it.
        int value = 0;
        for (const unsigned char digit : bytes)
            value = value * kDigitBase + digit;
        return bytes.size() == digits ? value : 0;
    }

private:
    // A view that owns nothing, so the bytes must outlive the cursor and the pieces taken from it.
    std::string_view rest_;
};

/// The one byte of an unknown key is skipped.
template <class Record>
void readField(Cursor& cursor, std::string_view key, std::span<const Field<Record>> fields, Record& record) {
    const auto field = std::ranges::find(fields, key, &Field<Record>::key);
    if (field == fields.end())
        cursor.take(1);
    else
        record.*field->member = cursor.number(field->digits);
}

template <class Record>
void copyFields(std::span<const Field<Record>> fields, const Record& from, Record& to) {
    // Fields that the bytes left out are copied as well, with the value of a freshly made record.
    for (const Field<Record>& field : fields)
        to.*field.member = from.*field.member;
}

struct SkillBlock {
    std::uint32_t idHash = 0;
    xmlSkill numbers;
};

SkillBlock readSkillBlock(Cursor& cursor) {
    SkillBlock block;
    while (const auto key = cursor.key()) {
        // Ends the block here and has no number after it, while the same key among the card's own
        // fields is followed by one.
        if (key == "se")
            break;
        if (key == "id")
            block.idHash = cursor.number(kSkillIdDigits);
        else
            readField<xmlSkill>(cursor, *key, kSkillFields, block.numbers);
    }
    return block;
}

std::uint32_t hashOf(std::string_view skillId) {
    std::uint32_t hash = 0;
    for (const unsigned char letter : skillId)
        hash = (hash + letter) * 2;
    return hash;
}

void analysisSkill(const std::string& spec, const std::vector<SkillBlock>& blocks) {
    if (spec.size() <= kSpecIdStart)
        return;
    // From "id='12'" this takes the "12" between the quotes; without a closing quote it takes the
    // rest of the spec.
    const std::string id = spec.substr(kSpecIdStart, spec.find('\'', kSpecIdStart) - kSpecIdStart);
    const auto block = std::ranges::find(blocks, hashOf(id), &SkillBlock::idHash);
    // Both the skill and a block with its hash must be found, or the table entry stays as it was.
    if (xmlSkill* skill = game().skillTable.find(id); skill && block != blocks.end())
        copyFields<xmlSkill>(kSkillFields, block->numbers, *skill);
}

}  // namespace

std::vector<std::string_view> analysisStr(std::string_view message) {
    std::vector<std::string_view> bodies;
    while (true) {
        // The number in the prefix is the count of bodies found so far, so the search goes through
        // 0, 1, 2 and ends at the first one missing.
        const std::string prefix = format("cardData%zu:", bodies.size());
        const std::size_t start = message.find(prefix);
        if (start == std::string_view::npos)
            return bodies;
        Cursor cursor(message.substr(start + prefix.size()));
        const int length = cursor.number(kLengthDigits);
        // A body cut off by the end of the message is returned as short as it is.
        bodies.push_back(cursor.take(length));
    }
}

void analysisCard(std::string_view body) {
    // Collected apart from the table, because the id that tells which record to change may come
    // anywhere in the body.
    xmlCard numbers;
    std::vector<SkillBlock> blocks;
    Cursor cursor(body);
    while (const auto key = cursor.key()) {
        if (key == "sb")
            blocks.push_back(readSkillBlock(cursor));
        else
            readField<xmlCard>(cursor, *key, kCardFields, numbers);
    }
    blocks.resize(std::min(blocks.size(), kMostSkills));

    xmlCard* record = game().cardTable.find(numbers.ID);
    if (!record)
        return;
    copyFields<xmlCard>(kCardFields, numbers, *record);
    // The skill ids come from the table's own record and not from the bytes, which carry just
    // their hashes.
    for (const std::string& spec : {record->Skill1, record->Skill2, record->Skill3})
        analysisSkill(spec, blocks);
}

}  // namespace kvor
