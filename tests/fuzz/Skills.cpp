// The skill spec strings of the card table, such as "id='heal' n='3' all='1'".

#include <cstdint>
#include <string>

#include "cards/Skill.h"
#include "cards/card.h"
#include "tests/fuzz/GameSetup.h"

namespace {

using namespace kvor;

// Each spec is asked about all of these moments; a moment missing here is not tried.
constexpr cardActedType kMoments[]{
    cardActedType::Never,     cardActedType::Passive,  cardActedType::Played,     cardActedType::TurnStart,
    cardActedType::OwnAction, cardActedType::Attacked, cardActedType::AfterHit,   cardActedType::Injured,
    cardActedType::AfterKill, cardActedType::Died,     cardActedType::AttacksEnd, cardActedType::Favored,
    cardActedType::Usurped,   cardActedType::RoundEnd,
};

// The results are dropped, since a crash or a sanitizer report is what counts here. As a function
// of its own, it lets go of its local skill before endInput collects the unreferenced objects.
void readSpec(const std::string& spec) {
    const auto skill = Skill::create(spec);
    for (const cardActedType moment : kMoments)
        (void)skill->isHaveOpportunity(moment);
    (void)skill->Copy();
    (void)skill->iconPicture();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::prepareGame();
    readSpec(std::string(reinterpret_cast<const char*>(data), size));
    fuzz::endInput();
    return 0;
}
