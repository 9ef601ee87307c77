/*
 * Runs one level of the match-3 board as a screen. Loading only stages a level in the pending
 * fields; AdoptPending moves it in when the screen is crossed to, and OnPrepare then binds
 * charges, hands the level to the engine, clears the effects and starts the fly-in and captions.
 * As the engine's host it turns board events into sounds, particles, coin flights and run
 * counters. Drawing layers the background, board, flights, particles, captions and cursors, and
 * Interface maps menu, pad and hint input. Static hooks let other code bind campaign data,
 * backgrounds and tutorials.
 */
#include "play/TMainGame.h"

#include <algorithm>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "audio/SoundEvents.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "datafiles/Localization.h"
#include "datafiles/Settings.h"
#include "effects/ParticleRecipes.h"
#include "effects/TBackground.h"
#include "effects/TLightningBolt.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "match3/TM3Chip.h"
#include "match3/TM3ChipFantom.h"
#include "match3/TM3Data.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "match3/TSwapHint.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "play/BoardSounds.h"
#include "play/TCaption.h"
#include "resources/TImg.h"
#include "ui/NavInput.h"
#include "ui/TUIImage.h"
#include "ui/TUIStar.h"
#include "ui/TUIText.h"

namespace {
// The speed given to every panel slide, in and out.
constexpr float kGamePanelSpeed = 0.02f;
}  // namespace

TMainGame::TMainGame() = default;
TMainGame::~TMainGame() {
    // The engine keeps a pointer to this screen as its host, so it is detached before the screen
    // goes.
    engine_.SetHost(nullptr);
    engine_.SetLevel(nullptr);
}

std::shared_ptr<TMainGame> TMainGame::Find() {
    // Null when the screen registered under kName is missing or is not a TMainGame.
    return std::dynamic_pointer_cast<TMainGame>(Control::GetScreenByName(kName));
}

// ---------------------------------------------------------------- rules

int TMainGame::StarsFor(int seconds, int maxSeconds) {
    // In whole numbers, so that 65 % of 240 s is exactly 156 s.
    const long long s = seconds, m = maxSeconds;
    // The products are taken in long long so that 100 * s cannot overflow an int. With maxSeconds
    // 240: 96 s gives 3 stars, 156 s gives 2 and 157 s gives 1.
    if (100 * s <= 40 * m) return 3;
    if (100 * s <= 65 * m) return 2;
    return seconds != 0 ? 1 : 0;
}

std::string TMainGame::TimeText(int seconds) {
    // Negative input shows as 0:00; 125 s gives "2:05".
    const int s = std::max(0, seconds);
    const int rest = s % 60;
    return std::to_string(s / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

int TMainGame::GetStars() const {
    return level_ ? StarsFor(level_->Seconds, level_->MaxSeconds) : 0;
}

std::string TMainGame::GetTotalTimeString() const {
    return TimeText(level_ ? level_->Seconds : 0);
}

// ---------------------------------------------------------------- starting a level

void TMainGame::EnsureEngine() {
    // Both OnSetup and LoadLevelFile call this, so the definitions load once, whichever runs
    // first.
    if (engineReady_) return;
    engineReady_ = true;
    // Problems in the definitions are reported as they are read.
    engine_.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    engine_.SetHost(this);
    // The match type as the definitions set it, restored in OnPrepare for levels outside a run.
    settingsMatchType_ = engine_.MatchType;
}

std::function<void()>& TMainGame::OnBackgroundPrepared() {
    // Each hook is a function-local static shared by every instance and empty until something
    // assigns it, so callers test it before calling.
    static std::function<void()> hook;
    return hook;
}

std::function<void(TMainGame&)>& TMainGame::OnLevelPrepared() {
    static std::function<void(TMainGame&)> hook;
    return hook;
}

bool TMainGame::LevelExists(int stage, int level) {
    // Only a regular file counts; a directory of that name does not.
    return FileSystem::TypeOf(FileSystem::Resolve(LevelFilePath(stage, level))) == FileType::File;
}

std::function<void()>& TMainGame::OnCheatNextLevel() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& TMainGame::OnLevelBegun() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& TMainGame::TutorialUpdate() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& TMainGame::TutorialDraw() {
    static std::function<void()> hook;
    return hook;
}

bool TMainGame::LoadLevel(int stage, int level) {
    return LoadLevelFile(LevelFilePath(stage, level), stage, level);
}

bool TMainGame::LoadLevelFile(const std::string& path, int stage, int level) {
    EnsureEngine();
    auto lvl = TM3Level::Create(path, engine_);
    // A missing, invalid or tileless level is refused; the first recorded problem, if any, is
    // added to the message.
    if (!lvl || !lvl->isValid() || lvl->tiles.empty()) {
        Log::Error("The level cannot be played: " + path);
        std::string why;
        if (lvl && !lvl->Problems().empty()) why = "\n\n" + lvl->Problems().front().text;
        MessageBox::Show("Larkspire",
                         Localization::Message(Msg::LevelUnplayable,
                                               {std::to_string(stage) + "-" + std::to_string(level)}) +
                             why);
        return false;
    }
    pending_ = std::move(lvl);
    pendingStage_ = stage;
    pendingNumber_ = level;
    // Staging a plain level drops any staged resume and run, so a later AdoptPending cannot pair
    // them with this level.
    pendingResume_.reset();
    pendingRun_ = nullptr;
    return true;
}

bool TMainGame::StartLevel(int stage, int level) {
    return StartLevelFile(LevelFilePath(stage, level), stage, level);
}

bool TMainGame::StartLevelFile(const std::string& path, int stage, int level) {
    if (!LoadLevelFile(path, stage, level)) return false;
    // shared_from_this needs the screen to be owned by a shared_ptr; the captured copy keeps it
    // alive until the callback runs.
    auto self = std::static_pointer_cast<TMainGame>(shared_from_this());
    // The new board takes over behind the closed iris, after the old one has been left.
    CrossToScreen(self, [self] { self->AdoptPending(); });
    return true;
}

void TMainGame::AdoptPending() {
    // Nothing staged means no change, so the second of the crossing callback and OnPrepare to call
    // this does nothing.
    if (!pending_) return;
    SetData(std::move(pending_), pendingStage_, pendingNumber_);
    resume_ = std::move(pendingResume_);
    pendingResume_.reset();
    run_ = std::move(pendingRun_);
}

void TMainGame::RestartLevel() {
    if (!StartLevel(stage_, levelNumber_)) GoMainMenu();
}

void TMainGame::NextLevel() {
    // The existence check comes first, so a missing next level goes to the menu without the error
    // box that LoadLevelFile would show.
    if (!LevelExists(stage_, levelNumber_ + 1) || !StartLevel(stage_, levelNumber_ + 1)) GoMainMenu();
}

void TMainGame::GoMainMenu() {
    // Nothing happens when no screen is registered as MainMenu.
    if (auto menu = Control::GetScreenByName("MainMenu")) CrossToScreen(menu);
}

void TMainGame::SetData(std::shared_ptr<TM3Level> level, int stage, int number) {
    level_ = std::move(level);
    stage_ = stage;
    levelNumber_ = number;
}

// ---------------------------------------------------------------- setup

void TMainGame::OnSetup() {
    EnsureEngine();
    engine_.LoadSharedImages();
    // Particle capacities for the board effects, the upper layer and the time line.
    mainPackage_ = std::make_unique<TParticlePackage>(4000);
    secondPackage_ = std::make_unique<TParticlePackage>(2000);
    timeLinePackage_ = std::make_unique<TParticlePackage>(150);
    TParticlePackage* second = secondPackage_.get();
    // The star shower keeps a raw pointer to the second package, which stays valid while
    // secondPackage_ owns it.
    TUIStar::ShowerAt = [second](int x, int y) { StarShower(x, y, second); };
    LoadBoardEffectImages();
    LoadLightningImages();
    fly_.LoadPictures();
    const std::string gfx = AppDirs::BaseDir() + "gfx/gui/mainGame/";
    cursorHammer_ = GetImg(gfx + "Mode_Hammer.png", 6);
    cursorPotion_ = GetImg(gfx + "Mode_Potion.png", 6);
    cursorBook_ = GetImg(gfx + "Mode_Book.png", 6);
    for (const TImgPtr& cursor : {cursorHammer_, cursorPotion_, cursorBook_})
        if (cursor) MidHandleImg(*cursor);
}

void TMainGame::SetupUIShortcuts() {
    // Each shortcut is null when the object is missing or of another type, and later code tests
    // each before use.
    UpperPanel = dynamic_cast<TUIImage*>(FindObject("TopPanel"));
    LeftPanel = dynamic_cast<TUIImage*>(FindObject("LeftPanel"));
    TimePanel = dynamic_cast<TUIImage*>(FindObject("TimePanel"));
    LowerPanel = dynamic_cast<TUIImage*>(FindObject("BottomPanel"));
    TimeLine = dynamic_cast<TUIImage*>(FindObject("TimeLine"));
    MenuButton = dynamic_cast<TUILightButton*>(FindObject("MenuButton"));
    LevelText = dynamic_cast<TUIText*>(FindObject("LevelText"));
    ScoreText = dynamic_cast<TUIText*>(FindObject("ScoreText"));
    GoldText = dynamic_cast<TUIText*>(FindObject("GoldText"));
    PlayTimeText = dynamic_cast<TUIText*>(FindObject("TimeText"));
    if (TimeLine) {
        timeLineY_ = TimeLine->GetY();
        // The time line draws its sparks through a callback that captures this screen.
        TimeLine->SetSpecialDrawFunction([this] { DrawTimeLineSparks(); });
    }

    // The three stars sit on the upper panel's sockets and slide with it.
    const std::string star = AppDirs::BaseDir() + "gfx/effects/smallstar.png";
    for (int i = 0; i < 3; ++i) {
        // Stars at x 500, 560 and 620, y 8, parented to the upper panel when it exists and to the
        // screen otherwise.
        stars_[i] =
            NewUIStar(star, 500.0f + 60 * i, 8, UpperPanel ? static_cast<TAppObj*>(UpperPanel) : this);
        stars_[i]->Hide();
    }
    // The six power-up slots, down the left panel.
    if (LeftPanel)
        for (int i = 0; i < PowerUpBank::kSlots; ++i)
            powerUps_[static_cast<size_t>(i)] =
                TPowerUpObj::Create(i, AppDirs::BaseDir() + "gfx/gui/mainGame/PowerUp" + std::to_string(i),
                                    -7, 10.0f + 93 * i, LeftPanel, *this);
}

// ---------------------------------------------------------------- entering and leaving

void TMainGame::OnPrepare() {
    // Covers entering the screen without the crossing callback.
    AdoptPending();
    if (!level_) {
        Log::Error("The game screen was entered without a level.");
        state_ = GameState::Normal;
        return;
    }
    // A level outside the campaign keeps its own charges; the campaign's hook binds the
    // player's.
    bank_.UseOwn();
    carriedScore_ = 0;
    if (run_) {
        BoardRun* run = run_.get();
        bank_.Bind(run->Charges(), [run](int slot) { return run->SlotOpen(slot); });
        SetTimedPlay(run->Timed());
    } else if (OnLevelPrepared()) {
        OnLevelPrepared()(*this);
    }
    // Runs after the bank is bound, so resumed charges land in the bank now in use.
    PrepareResumedCharges();
    engine_.SetMatchType(run_ ? run_->MatchType() : settingsMatchType_);
    // The level must be set before LoadNeeded and before the board is centred on its spot.
    engine_.SetLevel(level_);
    engine_.LoadNeeded();
    level_->CenterLevelCenterAt(kBoardX, kBoardY);
    PrepareGame();
    PrepareResumedCounters();
    PrepareBackground();
    // Clearing the captions and flights here must come before PrepareBegin, which adds the new
    // begin captions and fly-in.
    PrepareClearings();
    for (auto& s : stars_)
        if (s) s->Hide();
    hintTime_ = GameTimeNow() + HintDelayMs(Settings::HintDelay, false);
    currHint_.reset();
    PlayLevelMusic();
    Control::FlushFrameTime();
    PrepareBegin();
}

void TMainGame::PrepareGame() {
    // Resets the per-level counters; timeLineCurrPer_ 1 is a full time line.
    mode_ = 0;
    loseKind_ = 0;
    popUpShown_ = false;
    reshuffles_ = uselessShuffles_ = calmFrames_ = movedChips_ = 0;
    renewing_ = false;
    timeLineCurrPer_ = 1;
    PreparePowerUps();
    if (LevelText) LevelText->SetText(std::to_string(stage_) + " - " + std::to_string(levelNumber_) + " ");
    // The first light comes 10 s after the level starts.
    nextLightTime_ = GameTimeNow() + 10000;
    UpdateTexts();
}

void TMainGame::PrepareBackground() {
    LoadStageBackground(stage_);
    // A hook replaces the default handling of the upgrade spots entirely.
    if (OnBackgroundPrepared()) {
        OnBackgroundPrepared()();
        return;
    }
    // Nothing built: every upgrade's spot shows as it was left.
    if (auto& bg = CurrentBackground())
        for (int i = 1; i <= 5; ++i)
            if (TBackgroundObject* o = bg->GetObject("UPGRADE-" + std::to_string(i))) o->HideNow();
}

void TMainGame::PrepareClearings() {
    if (mainPackage_) mainPackage_->Clear();
    if (secondPackage_) secondPackage_->Clear();
    if (timeLinePackage_) timeLinePackage_->Clear();
    pieces_.Clear();
    ClearCaptions();
    fly_.ClearFlyObjects();
}

void TMainGame::PrepareBegin() {
    state_ = GameState::Begin;
    engine_.Calculate();
    frameA_ = dFrameA_ = 0;
    // The panels stay disabled until PanelsIn runs.
    ShowPanels(false);
    std::vector<TM3Tile*> tiles;
    const auto cells = BoardCells(tiles);
    // The fly-in pattern, from 1 to kFlyInCount, is drawn from the cosmetic random stream.
    const int pattern = Random::Cosmetic().Int(1, FlightPatterns::kFlyInCount);
    LaunchFlights(FlightPatterns::FlyIn(pattern, cells, Random::Cosmetic()));
    ShowBeginCaptions();
}

void TMainGame::OnLeave() {
    if (run_) {
        // A run left before its end is over: there is nothing to come back to.
        if (state_ != GameState::Lose && state_ != GameState::NoMoreMovesLose && level_)
            run_->OnEnd(carriedScore_ + level_->Score, 4);
    } else {
        // A level left in the middle is kept for later.
        auto progress = TakeProgress();
        // The progress is taken before resume_ is cleared.
        resume_.reset();
        if (OnLevelLeft()) OnLevelLeft()(std::move(progress));
    }
    // Coins still flying pay out, and the flying copies let go of their tiles before the
    // board goes.
    fly_.ReleaseFlyObjects();
    currHint_.reset();
    pieces_.Clear();
    engine_.SetLevel(nullptr);
}

// ---------------------------------------------------------------- flights

std::vector<FlightCell> TMainGame::BoardCells(std::vector<TM3Tile*>& tiles) const {
    // cells and tiles stay parallel by index and hold only tiles that are present, each with its
    // draw position refreshed first.
    std::vector<FlightCell> cells;
    tiles.clear();
    if (!level_) return cells;
    for (auto& t : level_->tiles) {
        if (!t->isHere()) continue;
        t->CountDrawPosition();
        cells.push_back({t->r, t->c, t->ActDrawX, t->actDrawY});
        tiles.push_back(t.get());
    }
    return cells;
}

void TMainGame::LaunchFlights(const std::vector<PlannedFlight>& flights) {
    std::vector<TM3Tile*> tiles;
    const std::vector<FlightCell> cells = BoardCells(tiles);
    for (const PlannedFlight& f : flights) {
        // A planned flight names a cell by index; one outside the present tiles is dropped.
        if (f.cell < 0 || static_cast<size_t>(f.cell) >= tiles.size()) continue;
        const size_t i = static_cast<size_t>(f.cell);
        // With reduced motion each flight is replaced by its in-place version for the same cell.
        LaunchFlight(Settings::ReducedMotion ? FlightPatterns::InPlace(f, cells[i]) : f, *tiles[i]);
    }
}

// The one place where a tile's copy starts flying; the tile is not drawn in place while
// its copy flies.
void TMainGame::LaunchFlight(const PlannedFlight& flight, TM3Tile& tile) {
    TM3FlyingTile& copy =
        fly_.CreateM3FlyingTile(tile, flight.x1, flight.y1, flight.x2, flight.y2, flight.mx1, flight.my1,
                                flight.mx2, flight.my2, flight.delayMs, flight.lifeMs, flight.startA,
                                flight.endA, flight.startRot, flight.endRot, flight.startS, flight.endS);
    // A kept copy stays at its end state until the fly list is emptied.
    if (flight.keep) copy.DontDestroy = 1;
}

// A coin flies from (x, y) to the gold counter and pays when it gets there.
void TMainGame::LaunchCoin(float x, float y) {
    fly_.CreateFlyingCash(static_cast<int>(x), static_cast<int>(y));
}

void TMainGame::AddCash() {
    if (level_) ++level_->Cash;
}

// ---------------------------------------------------------------- panels

void TMainGame::ShowPanels(bool shown) {
    for (TUIImage* p : {UpperPanel, LeftPanel, LowerPanel, TimePanel}) {
        if (!p) continue;
        // The time panel is enabled only in timed play; every other panel follows shown.
        if (shown && (p != TimePanel || timedPlay_))
            p->Enable();
        else
            p->Disable();
    }
}

namespace {
// A panel slides from (or to) just beyond the edge of the wide screen on its side: one
// own size away is not enough for the side panels, which would stay in sight there.
void SlidePanel(TUIImage* panel, int direction, bool in) {
    if (!panel) return;
    if (in)
        panel->MoveIn(direction, kGamePanelSpeed, 0);
    else
        panel->MoveOut(direction, kGamePanelSpeed, 0);
    // Adjusts the start x when sliding in and the end x when sliding out; 7 is the left edge and 3
    // the right, as the callers use them.
    float& x = in ? panel->StartX : panel->EndX;
    if (direction == 7) x = std::min(x, -static_cast<float>(ScreenGeometry::kWideOffset) - panel->w);
    if (direction == 3)
        x = std::max(x, static_cast<float>(ScreenGeometry::kWidth + ScreenGeometry::kWideOffset));
    // Moving the panel to its start now keeps it from showing at its home place for a frame.
    if (in) panel->SetXY(panel->StartX, panel->StartY);
}
}  // namespace

void TMainGame::PanelsIn() {
    ShowPanels(true);
    SlidePanel(UpperPanel, 1, true);
    SlidePanel(LeftPanel, 7, true);
    SlidePanel(LowerPanel, 5, true);
    if (timedPlay_) SlidePanel(TimePanel, 3, true);
}

void TMainGame::PanelsOut() {
    SlidePanel(UpperPanel, 1, false);
    if (timedPlay_) SlidePanel(TimePanel, 3, false);
    SlidePanel(LowerPanel, 5, false);
    SlidePanel(LeftPanel, 7, false);
}

// ---------------------------------------------------------------- the board's host

void TMainGame::OnEvent(const M3Event& event) {
    PlayBoardSound(event);
    // Run counters are kept before the pieces check, so they count events that the pieces consume
    // too.
    if (run_) {
        if (event.kind == M3EventKind::CoinLaunched) run_->OnLayerCleared();
        if (event.kind == M3EventKind::PowerUpCreated) run_->OnPowerUpMade();
        if (event.kind == M3EventKind::ChipDestroyed) ++movedChips_;
    }
    const int64_t now = GameTimeNow();
    // An event taken by the pieces gets no coin or particles below.
    if (pieces_.OnEvent(event, now)) return;
    const int x = static_cast<int>(event.x), y = static_cast<int>(event.y);
    switch (event.kind) {
        case M3EventKind::CoinLaunched:
            LaunchCoin(event.x, event.y);
            break;
        case M3EventKind::ChipDestroyed:
            SparkBurst(x, y, 24, 500, 0, mainPackage_.get());
            break;
        case M3EventKind::PowerUpCreated:
            RayBurst(x, y, 48, 0, 600, 30, 255, 230, 150, 1, secondPackage_.get());
            break;
        case M3EventKind::BombFired:
        case M3EventKind::SmallBombFired:
            RayBurstStaggered(x, y, 96, 0, 700, 20, 255, 180, 80, 1.5f, secondPackage_.get());
            break;
        default:
            break;
    }
}

void TMainGame::AddScore(int points, float, float) {
    // Score goes only to the level; the position arguments are not used.
    if (level_) level_->Score += points;
}

void TMainGame::DropChip(const std::shared_ptr<TM3Chip>& chip, float x, float y) {
    pieces_.DropChip(chip, x, y, this, GameTimeNow());
}

void TMainGame::AddGhost(std::unique_ptr<TM3ChipFantom> ghost) {
    pieces_.AddGhost(std::move(ghost));
}

// A shuffled chip flies once round the screen's centre and comes back as its new kind.
void TMainGame::FlyOutAndFlyIn(const std::shared_ptr<TM3Chip>& chip, int kindId, int delayMs) {
    if (!chip) return;
    TM3ChipData* kind = engine_.GetChipDataById(kindId);
    // An unknown kind id gets no flight.
    if (!kind) return;
    // The draw position is refreshed before its coordinates become the flight's start.
    chip->CountDrawPosition();
    fly_.CreateFlyOutAndFlyInChip(chip, kind, chip->actDrawX, chip->actDrawY, delayMs);
}

void TMainGame::CrossFireSparks(float x, float y, float angle, float distance) {
    ::CrossFireSparks(static_cast<int>(x), static_cast<int>(y), angle, distance, 500, 4, 100,
                      mainPackage_.get());
}

void TMainGame::DropSpark(float x, float y, int delayMs) {
    SparkBurst(static_cast<int>(x), static_cast<int>(y), 32, 500, delayMs, secondPackage_.get());
}

void TMainGame::ToolSparks(int tool, float x, float y, int count) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    for (int i = 0; i < count; ++i) {
        // Tool 0 gives hammer sparks, 1 potion sparks and any other value book sparks, count
        // bursts in all.
        if (tool == 0)
            HammerSparks(ix, iy, 32, 500, 0, mainPackage_.get());
        else if (tool == 1)
            PotionSparks(ix, iy, 32, 500, 0, mainPackage_.get());
        else
            BookSparks(ix, iy, 32, 500, 0, mainPackage_.get());
    }
}

void TMainGame::HideHint() {
    if (currHint_) currHint_->Hide();
}

// ---------------------------------------------------------------- drawing

void TMainGame::OnDraw() {
    if (auto& bg = CurrentBackground()) bg->Draw();
    DrawBoard();
}

void TMainGame::DrawBoard() {
    // Without a level in the engine nothing is drawn; the state is reset so settings left by the
    // background do not reach the board.
    if (!engine_.level) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    engine_.draw();
    DrawBoardLife();
    if (mainPackage_) mainPackage_->draw();
    pieces_.DrawDrops();
}

void TMainGame::OnDrawEnd() {
    // The order is the layering: bolts, flights, upper particles, captions, board cursor, pointer,
    // then the tutorial on top.
    DrawBolts();
    fly_.Draw();
    if (secondPackage_) secondPackage_->draw();
    DrawCaptions();
    DrawBoardCursor();
    DrawCursor();
    if (TutorialDraw()) TutorialDraw()();
    // Drawing state is left reset for whatever draws next.
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(1);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
}

// ---------------------------------------------------------------- input

void TMainGame::GoMenu() {
    auto popUp = Control::GetPopUpByName("InGameMenu");
    if (!popUp) return;
    // A sliding pop-up is opened with its sliding show; any other kind shows at once.
    if (auto sliding = std::dynamic_pointer_cast<TOlympPopUp>(popUp))
        sliding->GoShow();
    else
        popUp->Show();
}

void TMainGame::Interface() {
    // No input is handled while a screen change is pending.
    if (Control::ScreenChangeAsked()) return;
    const bool playing = state_ == GameState::Normal || state_ == GameState::Begin;
    if (playing &&
        ((MenuButton && MenuButton->isPressed) || NavInput::Take(Nav::Menu) || NavInput::Take(Nav::Back))) {
        // The press is cleared so the same press cannot open the menu again next frame.
        if (MenuButton) MenuButton->isPressed = 0;
        GoMenu();
        return;
    }
    if (playing && NavInput::PadPulled()) {
        // The pad went: the game waits in its menu for the player to come back.
        GoMenu();
        return;
    }
    // H, or the pad's X.
    if (Input::KeyHit(Key::H) || NavInput::Take(Nav::Hint)) AskHint();
}
