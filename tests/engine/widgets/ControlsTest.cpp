/*
 * Checks text fields and switches through simulated input. Typed text passes through the key
 * dispatcher to the field that has the keyboard, or is given straight to a field, and the tests
 * compare the stored text with what the field's label shows. The switch is driven by touches and
 * its callback writes down each reported state.
 */
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextField.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

class ControlsTest : public support::Stage {
protected:
    TextField* addField() { return scene().add(TextField::create("Name", 20, {200, 40})); }
    // Relies on the label being the field's first child; the cast to a reference throws if another
    // type is found there.
    static const Label& labelOf(const TextField& field) { return dynamic_cast<Label&>(*field.children().front()); }
};

TEST_F(ControlsTest, TypingGoesToTheOneFieldWithTheKeyboard) {
    TextField* first = addField();
    TextField* second = addField();
    keyDispatcher().type("lost");
    first->openKeyboard();
    keyDispatcher().type("a");
    second->openKeyboard();
    // The keyboard has already passed to the second field, so closing the first must not take it
    // away.
    first->closeKeyboard();
    // The line break ends the input and gives up the focus, so "c" reaches no field.
    keyDispatcher().type("b\nc");
    EXPECT_EQ(first->text(), "a");
    EXPECT_EQ(second->text(), "b");
    EXPECT_FALSE(keyDispatcher().focus());

    first->openKeyboard();
    first->removeFromParent();
    EXPECT_FALSE(keyDispatcher().focus());
}

TEST_F(ControlsTest, AFieldEditsAndHidesWholeCharacters) {
    TextField* field = addField();
    field->setSecure(true);
    field->setInsertionFilter([](const TextField&, std::string_view typed) { return typed != " "; });
    for (const char* typed : {"a", " ", "坦克"})
        field->insertText(typed);
    // Removes the whole last character, three bytes in UTF-8, and not a single byte.
    field->deleteBackward();
    EXPECT_EQ(field->text(), "a坦");
    EXPECT_EQ(labelOf(*field).text(), "••");

    // Two characters are left, so the third call meets an empty field and must do nothing. The
    // placeholder then appears unmasked.
    for (int i = 0; i < 3; ++i)
        field->deleteBackward();
    EXPECT_EQ(labelOf(*field).text(), "Name");
}

TEST_F(ControlsTest, ALongLineShowsItsEnd) {
    TextField* field = addField();
    field->setText(std::string(200, 'x') + "end");
    EXPECT_TRUE(labelOf(*field).text().ends_with("xend"));
    EXPECT_LE(labelOf(*field).width(), field->width());
}

TEST_F(ControlsTest, ASwitchIsTappedOrSlid) {
    writeWhitePicture("track.png", 100, 30);
    writeWhitePicture("thumb.png", 30, 30);
    std::string changes;
    const auto note = [&](Switch* changed) { changes += changed->isOn() ? '1' : '0'; };
    scene().add(Switch::create({"track.png", "track.png", "track.png", "thumb.png"}, {nullptr, note}),
                {.at = {200, 200}});

    tap({200, 200});
    tap({260, 200});
    drag({165, 200}, {180, 200});
    drag({165, 200}, {400, 200});
    // The tap turns the switch off and the one at x = 260 misses it. The short slide ends on the
    // off side and reports 0 again; the long one reports 1.
    EXPECT_EQ(changes, "001");
}

}  // namespace
}  // namespace engine
