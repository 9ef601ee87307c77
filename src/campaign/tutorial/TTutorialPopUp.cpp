/*
 * Runs the tutorial tips against the live game. LiveTipWorld answers each tip's questions from the
 * current screen, the current profile, the game screen and the shop's two function slots, and
 * GameTipWorld hands out its single instance. OnSetup loads the tip blocks and then fills in each
 * tip's key and pad words. Each frame, Step either drives the current tip until it finishes or
 * tries the profile's pending tips in order, and remembers the screen on which a tip came up.
 * DrawTip draws the current tip only on that screen, and both hooks do nothing while tips are off.
 */
#include "campaign/tutorial/TTutorialPopUp.h"

#include <algorithm>

#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "core/GameClock.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "frame/Control.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Game.h"
#include "match3/TM3Tile.h"
#include "platform/AppDirs.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"
#include "play/TCaption.h"
#include "play/TMainGame.h"
#include "resources/ImageCache.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

namespace {
// Every query looks the game screen up again through TMainGame::Find, so without one the answer is
// false or 0, or the call does nothing.
class LiveTipWorld : public TTipWorld {
  public:
    bool ScreenExists(const std::string& name) const override {
        return Control::GetScreenByName(name) != nullptr;
    }
    bool isCurrentScreen(const std::string& name) const override {
        auto s = Control::GetScreenByName(name);
        // A name that matches no screen, or matches a screen that is not current, counts as not
        // current.
        return s && s == Control::CurrScreen();
    }
    // A quick-play board is no campaign level: the campaign's level tips wait for one.
    int Stage() const override { return CurrProfile() && !InQuickPlay() ? CurrProfile()->CurrStageID : 0; }
    int Level() const override { return CurrProfile() && !InQuickPlay() ? CurrProfile()->CurrLevelId : 0; }
    int PlayKind() const override {
        auto game = TMainGame::Find();
        return game ? game->Engine().MatchType : 0;
    }
    // True while the game screen is current and its Run() reports true; Stage and Level then both
    // read 0, whatever the profile holds.
    static bool InQuickPlay() {
        auto game = TMainGame::Find();
        return game && game->Run() && Control::CurrScreen() == game;
    }
    bool isTipDone(int id) const override { return CurrProfile() && CurrProfile()->isTipDone(id); }
    // Needs a game screen with a level loaded. CountDrawPosition is called before actDrawX and
    // actDrawY are read, so the arrow gets the chip's drawing coordinates rather than its tile.
    bool FindChip(int kind, float& x, float& y) const override {
        auto game = TMainGame::Find();
        if (!game || !game->Engine().level) return false;
        TM3Tile* t = game->Engine().isChipOnBoard(kind);
        if (!t || !t->chip) return false;
        t->chip->CountDrawPosition();
        x = t->chip->actDrawX;
        y = t->chip->actDrawY;
        return true;
    }
    bool isPowerUpCharged(int slot) const override {
        auto game = TMainGame::Find();
        return game && game->PowerUpCharged(slot);
    }
    // Both shop questions go through static function slots. An empty slot answers false, so until
    // one is assigned no upgrade counts as affordable and no spark is found.
    bool CanAffordUpgrade() const override {
        auto& ask = TTutorialPopUp::CanAffordUpgrade();
        return ask && ask();
    }
    // Captions hold tips back only while the game screen is current; on any other screen this is
    // always false.
    bool SomethingElseOnShow() const override {
        auto game = TMainGame::Find();
        return game && Control::CurrScreen() == game && !Captions().empty();
    }
    bool FindAffordableSpark(float& x, float& y) const override {
        auto& ask = TTutorialPopUp::AffordableSpark();
        return ask && ask(x, y);
    }
    void ShowHint() override {
        if (auto game = TMainGame::Find()) game->ShowHint();
    }
    void ShowReds(int ms) override {
        if (auto game = TMainGame::Find()) game->ShowReds(ms);
    }
    int64_t Now() const override { return GameTimeNow(); }
    // std::erase removes every copy of the id from the profile's pending list; without a profile
    // nothing is recorded.
    void TipShown(int id) override {
        if (TProfile* p = CurrProfile()) std::erase(p->Tips, id);
    }
    std::vector<int> PendingTips() const override {
        return CurrProfile() ? CurrProfile()->Tips : std::vector<int>{};
    }
    // The screen's address is used only as an identity for Step and DrawTip to compare.
    const void* ScreenKey() const override { return Control::CurrScreen().get(); }
};
}  // namespace

// Built on first use. It has no fields, so every answer is read from the game at the moment it is
// asked.
TTipWorld& GameTipWorld() {
    static LiveTipWorld world;
    return world;
}

// Null when no pop-up of that name is registered, or when the registered one is not a
// TTutorialPopUp.
std::shared_ptr<TTutorialPopUp> TTutorialPopUp::Find() {
    return std::dynamic_pointer_cast<TTutorialPopUp>(Control::GetPopUpByName(kName));
}

std::function<bool()>& TTutorialPopUp::CanAffordUpgrade() {
    static std::function<bool()> ask;
    return ask;
}

std::function<bool(float&, float&)>& TTutorialPopUp::AffordableSpark() {
    static std::function<bool(float&, float&)> ask;
    return ask;
}

// LoadTips must run first, because the loop below reads the tips it builds. Key and pad words come
// from the same line number of their own text files, trimmed. An empty line leaves that hand on
// the mouse's words, through TextFor.
void TTutorialPopUp::OnSetup() {
    LoadTips(
        AppDirs::BaseDir() + "Data/Tutorial.txt", [this](int n) { return GetTxt(n); }, GameTipWorld());
    // The keys' and the pad's words, where a tip's mouse words would mislead.
    const TTxtFile keys = Localization::Texts("TutorialKeys"), pad = Localization::Texts("TutorialPad");
    for (auto& tip : tips_) {
        tip->TextKeys = std::string(TextEncoding::TrimView(GetLine(keys, tip->TextNumber)));
        tip->TextPad = std::string(TextEncoding::TrimView(GetLine(pad, tip->TextNumber)));
    }
    // MidHandle centres the picture, so a TArrow's rotation turns it about its middle. If the
    // image fails to load, arrow_ stays null and DrawTip passes null on.
    arrow_ = ImageCache::Get(AppDirs::BaseDir() + "gfx/gui/mapScreen/Arrow.png", 6);
    if (arrow_) arrow_->MidHandle();
}

void TTutorialPopUp::LoadTips(const std::string& path, const std::function<std::string(int)>& texts,
                              const TTipWorld& world) {
    // CurrTip points into tips_, so it is cleared together with them; otherwise a reload would
    // leave it pointing at a freed tip.
    tips_.clear();
    CurrTip = nullptr;
    auto root = LoadBlockFile(path);
    auto& declared = TProfile::DeclaredTips();
    declared.clear();
    for (const auto& block : GetBlocks(root, "Tip")) {
        auto tip = std::make_unique<TTip>();
        // "Text" is read as a float and truncated to pick the text line. A tip whose Load fails is
        // dropped here without a second report.
        if (!tip->Load(block, texts(static_cast<int>(ReadFloat(block, "Text"))), world)) continue;
        // The first block with an id wins. For example, a later block that also has id 5 is
        // reported as "tip skipped: id 5 is used twice" and is not declared.
        if (FindTip(tip->id)) {
            ReportDataProblem(
                {path, block->Line, "tip skipped: id " + std::to_string(tip->id) + " is used twice"});
            continue;
        }
        declared.push_back(tip->id);
        tips_.push_back(std::move(tip));
    }
}

const TTip* TTutorialPopUp::FindTip(int id) const {
    for (const auto& t : tips_)
        if (t->id == id) return t.get();
    return nullptr;
}

// Layout runs before Show, so the words are wrapped for the current hand when the band comes up.
// CheckTip does not set tipScreen_; Step does that after a success.
bool TTutorialPopUp::CheckTip(TTip& tip, TTipWorld& world) {
    if (!tip.Check(world)) return false;
    if (!tip.TextLine.empty()) tip.Layout();
    CurrTip = &tip;
    tip.Show(world);
    return true;
}

void TTutorialPopUp::Step(TTipWorld& world) {
    // Nothing moves in this frame: the current tip stops mid-script and no pending tip is tried.
    // The game clock still runs, so a delay can end while the tip waits.
    if (world.SomethingElseOnShow()) return;
    const void* screen = world.ScreenKey();
    // A tip belongs to the screen it came up on; one left behind is dropped (a tip still
    // waiting to show stays pending).
    if (CurrTip && screen != tipScreen_) CurrTip = nullptr;
    if (CurrTip) {
        // The player changed hands: the words follow.
        if (CurrTip->LaidOutFor() != NavInput::Device() && !CurrTip->TextLine.empty()) CurrTip->Layout();
        if (CurrTip->Update(world)) {
            // The tip has finished, so from the next frame the pending tips are tried again.
            CurrTip = nullptr;
        } else if (CurrTip->FullyShown() && (Mouse.leftPressed || NavInput::AnyPress())) {
            // The click or key is the tip's: it does not reach the board.
            Mouse.leftPressed = 0;
            NavInput::Clear();
            CurrTip->Hide();
        }
        return;
    }
    // The pending order decides which tip comes up: the first id that has a loaded tip and whose
    // conditions hold wins. Ids with no loaded tip are passed over, and at most one tip comes up
    // per frame.
    for (int id : world.PendingTips()) {
        auto it = std::find_if(tips_.begin(), tips_.end(), [id](const auto& t) { return t->id == id; });
        if (it != tips_.end() && CheckTip(**it, world)) {
            tipScreen_ = screen;
            return;
        }
    }
}

void TTutorialPopUp::DrawTip() const {
    // A tip left behind on the screen it came up on is not drawn over the next one (which
    // drops it at its first step of play; a board flying in takes no steps).
    if (CurrTip && Control::CurrScreen().get() == tipScreen_) CurrTip->Draw(arrow_.get());
}

void TutorialUpdate() {
    // The setting is read every frame, so turning tips off stops stepping and drawing at once,
    // while CurrTip is left as it is.
    if (!Settings::TutorialOn) return;
    if (auto t = TTutorialPopUp::Find()) t->Step(GameTipWorld());
}

void TutorialDraw() {
    if (!Settings::TutorialOn) return;
    if (auto t = TTutorialPopUp::Find()) t->DrawTip();
}
