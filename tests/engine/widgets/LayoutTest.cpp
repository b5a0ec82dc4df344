/*
 * Checks widgets built from a JSON layout file. The fixture writes the file and the picture it
 * refers to, then loads it; a test finds its widgets by group and name and sends touches to them.
 * Broken files must give no layout and an error that names the file.
 */
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

const std::string kLayout = R"({"groups": [{"tag": 10003, "name": "Panel", "widgets": [
    {"type": "button", "name": "Close", "tag": 1001, "picture": "face.png", "pressed": "face.png", "at": [500, 500]},
    {"type": "dragPanel", "name": "List", "at": [10, 20], "size": [200, 100], "innerSize": [200, 400], "children": [
        {"type": "label", "name": "Top", "text": "First", "at": [50, 390]}]}]}]})";

class LayoutTest : public support::Stage {
protected:
    Ref<Layout> load(const std::string& content) {
        writeWhitePicture("face.png", 40, 40);
        writeFile("layout.json", content);
        return Layout::load("layout.json");
    }
};

TEST_F(LayoutTest, AButtonFiresWhenTheTouchEndsOnIt) {
    TouchGroup* group = scene().add(load(kLayout))->touchGroup(10003, "Panel");
    ASSERT_TRUE(group);
    // Asking for a widget as the wrong type gives null, even though the name exists.
    EXPECT_EQ(group->widget<Label>("Close"), nullptr);
    auto* button = group->widget<LayoutButton>("Close");
    std::vector<int> fired;
    button->setCallback({nullptr, [&](MenuItem* item) { fired.push_back(item->tag()); }});

    button->setFocused(true);
    tap({500, 500});
    // Focus keeps the pressed picture showing after the tap has ended.
    EXPECT_TRUE(button->pressedImage()->isVisible());
    drag({500, 500}, {600, 500});
    button->setTouchEnabled(false);
    tap({500, 500});
    // One entry from three touches: the drag ends off the button, and the last tap finds it
    // disabled.
    EXPECT_EQ(fired, std::vector{1001});
}

TEST_F(LayoutTest, ADragPanelOpensAtItsTopAndScrolls) {
    TouchGroup* group = scene().add(load(kLayout))->touchGroup(10003, "Panel");
    EXPECT_EQ(group->widget("List")->boundingBox(), Rect(10, 20, 200, 100));
    const auto labelHeight = [&] { return group->widget("Top")->worldBoundingBox().centre().y; };
    // The content is 400 high in a view of 100. Opened at the top it is shifted down by 300, so
    // the label at 390 stands at 20 + 390 - 300 = 110. The drag by 50 then lifts it to 160.
    EXPECT_NEAR(labelHeight(), 110, 0.1);
    drag({100, 30}, {100, 80});
    EXPECT_NEAR(labelHeight(), 160, 0.1);
}

TEST_F(LayoutTest, ABrokenFileIsLoggedByName) {
    // In turn: text that stops inside the button's entry, an array where an object belongs, an
    // image without its other fields, and a position with one number.
    for (const std::string& content :
         {kLayout.substr(0, 150), std::string("[]"),
          std::string(R"({"groups": [{"tag": 1, "name": "", "widgets": [{"type": "image"}]}]})"),
          std::string(R"({"groups": [{"tag": 1, "name": "", "widgets": [{"type": "panel", "at": [1]}]}]})")}) {
        EXPECT_FALSE(load(content)) << content;
        EXPECT_TRUE(loggedErrorAbout("layout.json"));
    }
}

}  // namespace
}  // namespace engine
