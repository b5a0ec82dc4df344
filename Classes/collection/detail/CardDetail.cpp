/*
 * Shows one card large, with its texts, the number of owned copies and buttons for the other cards
 * of its upgrade line. The open functions create the popup, add it to the running scene and
 * animate it from a point. A live card from a battle supplies its id and its effects panel; the
 * face shown is built anew from the id. Changing the level replaces the face and the info panel
 * through the same method that filled them first, while the layout and the effects panel stay.
 */
#include "collection/detail/CardDetail.h"

#include "cards/card.h"
#include "collection/detail/CardDescription.h"
#include "collection/filter/CardFilter.h"
#include "core/player/UserInfo.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr auto kLayoutFile = "UiStudio/CardDetail.json";
constexpr auto kGroupName = "CardDetail";
constexpr int kGroupTag = 10003;
constexpr int kLevelButtons = 4;
constexpr int kFirstLevelTag = 1001;

constexpr auto kEffectsPlate = "artresource/UI/Tips.png";

constexpr int kVeilOpacity = 200;
constexpr Point kFaceAt{313, 320};
constexpr Point kInfoAt{475, 95};
constexpr Size kInfoSize{336, 450};
constexpr Point kEffectsPlateAt{-27, 60};
constexpr Size kEffectsPlateSize{165, 535};
constexpr Point kEffectsAt{-27, 70};
constexpr Size kEffectsSize{165, 520};
constexpr float kEffectsShift = 35;
constexpr float kInfoSlideShare = 0.703f;

constexpr int kRootZ = 1;
constexpr int kInfoZ = 2;
constexpr int kAboveLayoutZ = 10;

constexpr int kHighestPlainQuality = 3;

// Grows with the time scale, 0.6 at scale 2, so that a faster clock runs through it in the same
// real time.
float appearSeconds() {
    return 0.3f * director().timeScale();
}

// A null result is passed on, and callers must test for it.
Ref<card> createCard(int cardId) {
    auto fresh = card::create(cardId, me);
    if (fresh) {
        fresh->setCardVisible(true);
        fresh->setSkillImageForLarge();
        fresh->setScale(1);
    }
    return fresh;
}

// Returns true when it showed the hint, which keeps showCard from showing a second one over it.
// The card needs a quality of 4 or more and an upgrade to lead to.
bool showGuideCanUpgrate(const card& shown) {
    if (shown.getCardQuality() <= kHighestPlainQuality || shown.getUpdateCardID() == 0 ||
        BeginnersGuide::wasShown(GuideStep::UpgradableHint))
        return false;
    BeginnersGuide::ShowGuide(GuideStep::UpgradableHint, shown.getCardQuality());
    return true;
}

/// Points at the row of the large face that holds the last skill for one country.
void showGuideSkillCountry(const card& shown) {
    constexpr float kLowestRowY = -134;
    constexpr float kRowPitch = 38;
    constexpr float kRowEndX = -30;
    constexpr float kRowTextSize = 24;
    constexpr Size kRowPadding{50, 10};
    if (BeginnersGuide::wasShown(GuideStep::CountrySkillHint))
        return;
    // Searching from the end gives the distance from the last skill, which is also the number of
    // rows above the lowest one.
    const auto found = std::find_if(shown.skills.rbegin(), shown.skills.rend(),
                                    [](const Skill* skill) { return skill->countryRule >= 1; });
    if (found == shown.skills.rend())
        return;
    const Skill& skill = **found;
    const Size title = Label::create(card::getSkillDecsription(skill), kRowTextSize)->contentSize();
    const Size size{title.width + kRowPadding.width, title.height + kRowPadding.height};
    // For the last skill but one the distance is 1, so y is -134 + 38 = -96. A box 200 wide gets x
    // = -30 - 100 = -130, half its width left of the row's end.
    const Point offset{kRowEndX - size.width / 2, kLowestRowY + kRowPitch * (found - shown.skills.rbegin())};
    BeginnersGuide::ShowGuide(GuideStep::CountrySkillHint,
                              SkillHintData{skill.name, countryName(skill.countryRule), offset, size});
}

Ref<ScrollView> makePanel(Size size, Node* content) {
    auto panel = ScrollView::create(size, Direction::Vertical, content);
    // The columns come with a width of 0, so the panel supplies its own and takes just their
    // height.
    panel->setContentSize({size.width, content->height()});
    panel->scrollToStart();
    return panel;
}

}  // namespace

Ref<CardDetail> CardDetail::create(int cardId) {
    return makeInitialised<CardDetail>(cardId, nullptr);
}

// Without a live card there is no id to show, so the result is null and nothing opens.
Ref<CardDetail> CardDetail::create(card* live) {
    return live ? makeInitialised<CardDetail>(live->getCardID(), live) : nullptr;
}

void CardDetail::open(int cardId, Point from) {
    present(create(cardId), from);
}

void CardDetail::open(card* live, Point from) {
    present(create(live), from);
}

// A popup that could not be created arrives as null and is dropped. The caller's Ref lasts until
// this call returns; after that the scene holds the popup.
void CardDetail::present(CardDetail* popup, Point from) {
    if (!popup)
        return;
    runningScene().addChild(popup, ZOrder::CardDetail, Tag::CardDetail);
    popup->AppearFromPoint(from);
}

CardDetail::CardDetail() : ModalLayer(TouchPriority::Popup) {}

// The order matters: loadLayout sets `root_` and `widgets_`, which the later steps use, and
// coverBattle sets `shift_`, which places both the root and the info panel.
bool CardDetail::init(int cardId, const card* live) {
    const Ref<card> fresh = createCard(cardId);
    if (!fresh)
        return false;
    GlobalData::LoadResources(eResources::CardDetail);
    dim(kVeilOpacity);
    if (!loadLayout())
        return false;
    coverBattle(live);
    root_->setPosition({game().edgeOffset + shift_, 0});

    auto* name = widgets_->widget<Label>("CardName");
    name->setText(fresh->getCardName());
    name->setFont(kDefaultFont);
    // The flag's widget name ends in the country's number; a country without such a widget shows
    // no flag.
    if (Node* flag = widgets_->widget(format("Flag_%d", fresh->getCardCountry())))
        flag->setVisible(true);
    buildLevelButtons(cardId);
    showCard(*fresh);
    return true;
}

bool CardDetail::loadLayout() {
    const auto layout = Layout::load(kLayoutFile);
    widgets_ = layout ? layout->touchGroup(kGroupTag, kGroupName) : nullptr;
    // Both labels are used later without a test, so a layout that lacks either is refused before
    // it is added.
    if (!widgets_ || !widgets_->widget<Label>("CardName") || !widgets_->widget<Label>("Num"))
        return false;
    root_ = add(layout, {.z = kRootZ, .tag = 0});
    widgets_->setTouchPriority(TouchPriority::PopupMenu);
    return true;
}

// Does nothing outside a battle. A local battle is paused, while other modes run on beneath the
// popup. The effects panel appears only for a live card that has effects, and only then does the
// content shift.
void CardDetail::coverBattle(const card* live) {
    Node* battle = findScreen(ScreenKey::Battle);
    if (!battle)
        return;
    if (game().battleMode == BattleMode::Local)
        battle->pause();
    if (!live || live->effects.empty())
        return;
    shift_ = kEffectsShift;
    // The plate and the panel are children of the root, so they move and scale with it.
    root_->add(NineSlice::create(kEffectsPlate, {}, kEffectsPlateSize),
               {.at = kEffectsPlateAt, .anchor = Anchor::BottomLeft, .z = kAboveLayoutZ});
    effectsPanel_ =
        root_->add(makePanel(kEffectsSize, createBuffDescribe(*live)), {.at = kEffectsAt, .z = kAboveLayoutZ});
    forwardTouchesTo(effectsPanel_);
}

// Button_1 stands for the first card of the upgrade line, and buttons beyond its end are hidden.
// The button of the opened card starts focused.
void CardDetail::buildLevelButtons(int cardId) {
    upgradeLine_ = game().SearchAllByID(cardId);
    for (int level = 0; level < kLevelButtons; ++level) {
        auto* button = widgets_->widget<LayoutButton>(format("Button_%d", level + 1));
        if (!button)
            continue;
        button->setVisible(level < std::ssize(upgradeLine_));
        button->setCallback({this, &CardDetail::onBtnSwitchLevel});
        // Visibility is tested first because it proves that `level` is a valid index into the
        // line.
        if (button->isVisible() && upgradeLine_[level] == cardId)
            focus(*button);
    }
}

// Serves both the first display and each change of level. The caller must hold the card until it
// is added to the root.
void CardDetail::showCard(card& fresh) {
    root_->removeChild(shown_);
    shown_ = &fresh;
    root_->addChild(shown_, kAboveLayoutZ);
    fresh.faceSprite->setPosition(kFaceAt);
    // Counts copies of this exact id, so the number changes with the level.
    widgets_->widget<Label>("Num")->setText(std::to_string(ownedCopies(fresh.getCardID())));

    if (!showGuideCanUpgrate(fresh))
        showGuideSkillCountry(fresh);
    // The panel belongs to the popup and not to the root, so it adds the edge offset and the shift
    // itself.
    removeChild(infoPanel_);
    infoPanel_ = add(makePanel(kInfoSize, createInfoDescribe(fresh, {this, &CardDetail::onBtnLookCard})),
                     {.at = kInfoAt + Point{game().edgeOffset + shift_, 0}, .z = kInfoZ});
    forwardTouchesTo(infoPanel_);
}

// The root's position from init is its goal, so it is read before the root moves to the starting
// point.
void CardDetail::AppearFromPoint(Point point) {
    const Point rest = root_->position();
    root_->setPosition(point);
    root_->setScale(0.01f);
    root_->runAction(act::together({act::moveTo(appearSeconds(), rest), act::scaleTo(appearSeconds(), 1)}));
    slideInfoIn();
}

// Moves the container inside the panel, not the panel. In a window 640 high it starts about 450
// below its place, and it waits one appearSeconds, so that on opening the root has finished
// growing. The resting place is right because showCard has just built the panel.
void CardDetail::slideInfoIn() {
    Node& info = *infoPanel_->container();
    const Point rest = info.position();
    info.setPositionY(rest.y - kInfoSlideShare * winSize().height);
    info.runAction(act::sequence({act::delay(appearSeconds()), act::moveTo(appearSeconds(), rest)}));
}

void CardDetail::onBtnSwitchLevel(MenuItem* pressed) {
    // Tag 1001 is level 0. A smaller tag turns into a huge unsigned number, which the bounds test
    // below rejects.
    const auto level = static_cast<std::size_t>(pressed->tag() - kFirstLevelTag);
    // With no focused button, the opened card has no button of its own, and switching stays off.
    const Ref<card> fresh =
        focusedLevel_ && level < upgradeLine_.size() ? createCard(upgradeLine_[level]) : nullptr;
    if (!fresh)
        return;
    // Reached only when the new card exists, so a failure leaves the old card and its button as
    // they were.
    focus(static_cast<LayoutButton&>(*pressed));
    showCard(*fresh);
    slideInfoIn();
}

// Releases the previous button and takes the new one, which then ignores touches, so the level on
// display cannot be chosen again. The previous one is null the first time.
void CardDetail::focus(LayoutButton& button) {
    for (LayoutButton* each : {std::exchange(focusedLevel_, &button), &button}) {
        if (each) {
            each->setFocused(each == &button);
            each->setTouchEnabled(each != &button);
        }
    }
}

// The tag is the card id that the link was given. The new popup gets no live card, so it has no
// effects panel.
void CardDetail::onBtnLookCard(MenuItem* link) {
    close();
    open(link->tag(), winSize().centre());
}

bool CardDetail::ccTouchBegan(const Touch& touch) {
    scrolled_ = false;
    return ModalLayer::ccTouchBegan(touch);
}

void CardDetail::ccTouchMoved(const Touch& touch) {
    ModalLayer::ccTouchMoved(touch);
    // Read after the base class has handled the move, so that the panels' dragging state is up to
    // date.
    scrolled_ = infoPanel_->isDragging() || (effectsPanel_ && effectsPanel_->isDragging());
}

// The end of a scroll must not count as a tap, so the popup closes only if the last movement
// dragged no panel.
void CardDetail::onControlReleased() {
    if (!scrolled_)
        close();
}

void CardDetail::onBackgroundTapped(const Touch& /*touch*/) {
    close();
}

void CardDetail::onExit() {
    // Resumes the battle whatever its mode, although coverBattle pauses only a local one.
    if (Node* battle = findScreen(ScreenKey::Battle))
        battle->resume();
    GlobalData::RemoveResources(eResources::CardDetail);
    ModalLayer::onExit();
}

}  // namespace kvor
