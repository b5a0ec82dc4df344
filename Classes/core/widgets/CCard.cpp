/*
 * Builds a card's face in a fixed space of 320 x 440 out of pictures and labels. The constructor
 * adds the frame that belongs to the country; `ShowPhoto` then adds the photo and, through the
 * `_create` methods, the symbols, numbers, stars and skills that suit the card. What `addPicture`
 * and `addNumber` add takes its colour from `tint`, so the face of a card that is not owned is
 * dark. The stars read the scale once, while they are built, whereas the skill strip is fitted
 * again at every later change.
 */
#include "core/widgets/CCard.h"

#include "cards/CardStars.h"
#include "cards/CardTypes.h"
#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/GraySprite.h"
#include "engine/render/Pictures.h"

namespace kvor {
namespace {

constexpr const char* kCountdownBadge = "2b002.png";
constexpr const char* kAttackIcon = "2b003.png";
constexpr const char* kHpIcon = "2b004a.png";
constexpr const char* kSkillStrip = "2b005.png";
constexpr const char* kStar = "2b006b.png";
constexpr float kStatIconScale = 1.4f;

constexpr int kMostStars = 5;
constexpr float kStarStep = 31;
/// On screen, a star is never smaller or larger than on a card of these scales.
constexpr float kSmallestStar = 0.35f;
constexpr float kLargestStar = 0.8f;

constexpr float kSkillStep = 35;
constexpr float kStripMargin = 20;
constexpr float kNarrowestStrip = 98;

std::string photoOf(const TCardInfo& info) {
    return "artresource/2/" + info.image + ".png";
}

/// A card that is being flipped passes through scale 0.
float reciprocal(float scale) {
    // The 1 merely avoids a division by zero: nothing shows at scale 0, and the next change of
    // scale fits the skill strip anew.
    return scale == 0 ? 1 : 1 / scale;
}

}  // namespace

Ref<CCard> CCard::create(int cardId) {
    const xmlCard* record = game().GetCardInfoByID(cardId);
    return record ? create(TCardInfo::from(*record, true)) : nullptr;
}

Ref<CCard> CCard::create(TCardInfo info) {
    return make<CCard>(std::move(info));
}

Ref<CCard> CCard::createShown(int cardId, float scale) {
    auto face = create(cardId);
    if (face) {
        // Has to come before `ShowPhoto`, which sizes the stars by the scale in force at that
        // moment.
        face->setScale(scale);
        face->ShowPhoto();
    }
    return face;
}

CCard::CCard(TCardInfo info) : info_(std::move(info)) {
    setContentSize(kSize);
    setAnchor(Anchor::Centre);
    addPicture(format("2a00%d.png", info_.country), {.at = kSize.centre()});
}

// Nothing is cleared first, so a second successful call would put a second set of parts over the
// first.
bool CCard::ShowPhoto() {
    const std::string photo = photoOf(info_);
    if (!pictureExists(photo)) {
        logError("CCard::ShowPhoto error");
        return false;
    }
    addPicture(photo, {.at = kSize.centre()});
    _createInfoImage();
    _createStar();
    _createSkill();
    // The name hangs below the card: its y of -20 lies outside the content size, so a layout of
    // cards has to leave room for it.
    Label* name =
        add(Label::create(info_.name, 40), {.at = {kSize.width / 2, -20}, .color = tint(), .tag = kNameTag});
    name->setMaxWidth(kSize.width);
    name->setOutline(Colors::Black, 4);
    return true;
}

void CCard::onExit() {
    // Photos are large and many; only those on screen are worth keeping.
    uncachePicture(photoOf(info_));
    Node::onExit();
}

// The kind decides what appears. A unit shows its attack type, countdown, attack and hit points; a
// fort its kind, countdown and hit points; a tactic its kind alone.
void CCard::_createInfoImage() {
    const bool isUnit = info_.kind == CardKind::Unit;
    addPicture(isUnit ? info_.attackType + ".png" : format("2b001_%d.png", info_.kind), {.at = {46, 404}});

    if (isUnit || info_.kind == CardKind::Fort) {
        Sprite* badge = addPicture(kCountdownBadge, {.at = {285, 405}});
        badge->add(Label::create(std::to_string(info_.countdown), 60),
                   {.at = badge->contentSize().centre(), .color = tint()});
    }
    if (isUnit) {
        addPicture(kAttackIcon, {.at = {28, 30}, .scale = kStatIconScale});
        addNumber(info_.attack, {60, 30}, Anchor::Left);
    }
    if (info_.kind != CardKind::Tactic) {
        addPicture(kHpIcon, {.at = {296, 30}, .scale = kStatIconScale});
        // Anchored at the right, so that a longer number grows towards the middle of the card and
        // not over the icon at 296.
        addNumber(info_.hp, {270, 30}, Anchor::Right);
    }
}

void CCard::_createStar() {
    // A higher quality draws no stars at all. The limit also keeps the star tags, 1 to 5, clear of
    // `kSkillStripTag` and `kNameTag`, which are 6 and 7.
    if (info_.quality > kMostStars)
        return;
    // Dividing by the card's scale cancels it out: at 0.2 a star gets 0.35 / 0.2 = 1.75, at 0.5 it
    // gets 1, and at 1 it gets 0.8.
    const float starScale = std::clamp(scale(), kSmallestStar, kLargestStar) * reciprocal(scale());
    // Stars still to be gained are grey and come last, at the lower end of the column: quality 5
    // with 2 to gain gives three coloured stars and two grey ones below.
    const int gained = info_.quality - starsToGain(info_.quality, info_.set, info_.upgradedCardId);
    for (int i = 0; i < info_.quality; ++i) {
        const Ref<Sprite> star = i < gained ? Sprite::create(kStar) : Ref<Sprite>(GraySprite::create(kStar));
        add(star, {.at = {37, 352 - kStarStep * i}, .scale = starScale, .color = tint(), .tag = i + 1});
    }
}

void CCard::_createSkill() {
    if (info_.skillIcons.empty())
        return;
    const float iconsWidth = kSkillStep * static_cast<float>(info_.skillIcons.size());
    // Two icons need 70 + 20 = 90, so the strip takes the minimum of 98; three need 105 + 20 =
    // 125.
    const Size size{std::max(iconsWidth + kStripMargin, kNarrowestStrip), kSkillStep};
    Node* strip = add(NineSlice::create(kSkillStrip, {}, size),
                      {.at = {302, 70}, .anchor = Anchor::BottomRight, .tag = kSkillStripTag});

    // Chosen so that the last icon stands 20 from the right edge. With two icons on a strip of 98,
    // x starts at 8 and the icons stand at 43 and 78.
    float x = size.width - kStripMargin - iconsWidth;
    for (const std::string& icon : info_.skillIcons) {
        x += kSkillStep;
        // x has already moved on, so an empty name leaves a gap and the other icons keep their
        // places.
        if (!icon.empty())
            strip->add(Sprite::create("artresource/Icon/a/" + icon), {.at = {x, 17}, .color = tint()});
    }
    // The scale setters called before now found no strip to fit, so the present scale is applied
    // here.
    fitSkillStrip();
}

// On a card at scale 0.5 the strip gets scale 2. Its bottom right corner is the anchor, so it
// grows to the left and upwards over the face. Does nothing until `_createSkill` has added the
// strip.
void CCard::fitSkillStrip() {
    if (Node* strip = childByTag(kSkillStripTag)) {
        strip->setScaleX(reciprocal(scaleX()));
        strip->setScaleY(reciprocal(scaleY()));
    }
}

void CCard::SetWidgetVisable(int tag, bool visible) {
    if (Node* part = childByTag(tag))
        part->setVisible(visible);
}

void CCard::setScale(float scale) {
    Node::setScale(scale);
    fitSkillStrip();
}

// Each axis has its own override because a change of one alone, which narrows the card, must not
// narrow the strip.
void CCard::setScaleX(float scale) {
    Node::setScaleX(scale);
    fitSkillStrip();
}

void CCard::setScaleY(float scale) {
    Node::setScaleY(scale);
    fitSkillStrip();
}

Color CCard::tint() const {
    return info_.owned ? Colors::White : kDimmed;
}

Sprite* CCard::addPicture(const std::string& picture, Placement placement) {
    // Replaces any colour that the caller has put into the placement.
    placement.color = tint();
    return add(Sprite::create(picture), placement);
}

void CCard::addNumber(int value, Point at, Point anchor) {
    Label* number = add(Label::create(std::to_string(value), 80), {.at = at, .anchor = anchor, .color = tint()});
    number->setOutline(Colors::Black, 3);
}

}  // namespace kvor
