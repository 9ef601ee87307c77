// Every pop-up of the menus by keys: where focus stands when it opens and which control each
// key reaches from there, as one table a pop-up; Enter presses the focused control and
// Escape the way back; and a pointer that moved last hands Enter what it pointed at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/MenuHarness.h"
#include "campaign/menus/TEnterName.h"
#include "campaign/menus/TOptions.h"
#include "campaign/menus/TPickMode.h"
#include "campaign/menus/TProfiles.h"
#include "campaign/menus/TScores.h"
#include "campaign/menus/TYesOrNo.h"
#include "platform/Keys.h"

namespace {
struct KeyRow {
    int key;
    const char* reaches;  // upper-cased control name, "-" when nothing is focused
};
struct PopUpTable {
    const char* name;
    const char* opens;
    std::vector<KeyRow> keys;
};

std::string FocusName(TScreen& p) {
    TAppObj* f = p.Focused();
    return f ? f->Name : "-";
}
}  // namespace

class KeyFocus : public MenuHarness {
  protected:
    void SetUp() override {
        MenuHarness::SetUp();
        std::filesystem::create_directories(user_ / "Profiles");
        ASSERT_EQ(ProfileList::Add("KEYS"), ProfileList::AddResult::Added);
        Make<TYesOrNo>(104, TYesOrNo::kName);
        Make<TOptions>(105, "Options");
        Make<TScores>(106, "Scores");
        Make<TProfiles>(107, TProfiles::kName);
        Make<TEnterName>(108, "EnterName");
        Make<TPickMode>(109, "PickMode");
    }
    TOlympPopUp& Open(const char* name) {
        auto p = std::dynamic_pointer_cast<TOlympPopUp>(Control::GetPopUpByName(name));
        EXPECT_TRUE(p) << name;
        p->GoShow();
        UntilShown(*p);
        Frame();
        return *p;
    }
};

TEST_F(KeyFocus, EachKeyReachesItsControlFromTheOpeningFocus) {
    const PopUpTable tables[] = {
        {"YesOrNo",
         "OK",
         {{Key::Right, "CANCEL"}, {Key::Left, "OK"}, {Key::Down, "OK"}, {Key::Tab, "CANCEL"}}},
        // The tabs first; Right on a tab also shows its page, so it comes last.
        {"Options",
         "TAB_SOUND",
         {{Key::Down, "SFX_ON"}, {Key::Tab, "TAB_DISPLAY"}, {Key::Right, "TAB_DISPLAY"}}},
        {"Scores", "OK", {{Key::Up, "OK"}, {Key::Tab, "QUICK"}}},
        {"Profiles", "NEW", {{Key::Right, "OK"}, {Key::Down, "NEW"}, {Key::Tab, "OK"}}},
        {"EnterName", "OK", {{Key::Right, "CANCEL"}, {Key::Tab, "CANCEL"}}},
        {"PickMode", "RELAXED", {{Key::Right, "TIMED"}, {Key::Down, "OK"}, {Key::Tab, "TIMED"}}},
    };
    for (const PopUpTable& t : tables) {
        TOlympPopUp& p = Open(t.name);
        EXPECT_EQ(FocusName(p), t.opens) << t.name << " opens";
        for (const KeyRow& row : t.keys) {
            p.SetFocus(nullptr);
            Frame();
            Hit(row.key);
            Frame();
            EXPECT_EQ(FocusName(p), row.reaches) << t.name << ", key " << row.key;
        }
        p.GoHide();
        UntilHidden(p);
    }
}

TEST_F(KeyFocus, EnterPressesTheFocusedControlEscapeTheWayBackAndThePointerLeadsEnter) {
    int yes = 0, no = 0;
    auto ask = [&] {
        AskYesNo(
            "?", [&] { ++yes; }, [&] { ++no; });
    };
    auto& question = *std::dynamic_pointer_cast<TYesOrNo>(Control::GetPopUpByName(TYesOrNo::kName));
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool pointAtCancel;
        int yes, no;
    };
    const Case cases[] = {
        {"Enter on the opening focus", {Key::Return}, false, 1, 0},
        {"Escape", {Key::Escape}, false, 0, 1},
        {"an arrow, then Enter", {Key::Right, Key::Return}, false, 0, 1},
        // The pointer rests on Cancel and has moved last: Enter presses Cancel.
        {"the pointer, then Enter", {Key::Return}, true, 0, 1},
        // The pointer on Cancel, then an arrow from there: the keys go on from the pointer's.
        {"the pointer, an arrow, then Enter", {Key::Left, Key::Return}, true, 1, 0},
    };
    for (const Case& c : cases) {
        yes = no = 0;
        ask();
        UntilShown(question);
        if (c.pointAtCancel) {
            // The mouse reads game-area units: where a virtual point lands first.
            Input::OnMouseMoveVirtual(0, 0);
            Mouse.update();
            const float ox = Mouse.x, oy = Mouse.y;
            const TUIObject& cancel = *question.ButtonCancel;
            Input::OnMouseMoveVirtual(cancel.x - cancel.HandleX + 10 - ox,
                                      cancel.y - cancel.HandleY + 10 - oy);
            Frames(2);
            EXPECT_EQ(FocusName(question), "CANCEL") << c.what << ": the pointer leads the focus";
        }
        for (int key : c.keys) Hit(key);
        UntilHidden(question);
        EXPECT_EQ(yes, c.yes) << c.what;
        EXPECT_EQ(no, c.no) << c.what;
        Input::OnMouseMoveVirtual(-2000, -2000);
        Frames(2);
    }
}

TEST_F(KeyFocus, LeftAndRightTurnTheOptionsVolumeAndSwitches) {
    auto& options = dynamic_cast<TOptions&>(Open("Options"));
    Settings::SetSoundVolume(0.5f);
    options.SetFocus(options.ButtonMinusSFX);
    Frame();
    ASSERT_EQ(FocusName(options), "SFX_MINUS");
    Hit(Key::Right);
    Frame();
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.6f);
    EXPECT_EQ(FocusName(options), "SFX_MINUS") << "the focus stays on the volume";
    Hit(Key::Left);
    Hit(Key::Left);
    Frame();
    EXPECT_FLOAT_EQ(Settings::SoundVolume, 0.4f);
}
