/*
 * Runs a story screen. OnPrepare reads the scenes from StoryPath and takes the first one. Each
 * OnUpdate advances the current scene; once it is Done, isSceneSwitching makes Fade climb to
 * black, then GetNextScene swaps in the next scene and Fade falls back. Skipping raises GlobalFade
 * to 1 before End, which ended_ lets run once per visit and which calls OnStoryEndInstead or the
 * subclass's OnStoryEnd. OnDraw paints black, the scene, the scratches, the pulsing light and the
 * dark corners; OnDrawEnd lays the darker fade on top.
 */
#include "campaign/story/TStory.h"

#include <algorithm>

#include "audio/GlobalSnd.h"
#include "audio/SoundEvents.h"
#include "campaign/menus/TCredits.h"
#include "campaign/profiles/ProfileList.h"
#include "campaign/story/StoryFile.h"
#include "campaign/story/TStoryScene.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "datafiles/DevSwitches.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Localization.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "ui/ClassManager.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
std::shared_ptr<Image> LoadOverlay(const std::string& name, bool centred) {
    auto image = Image::Load(AppDirs::BaseDir() + "gfx/story/" + name);
    if (image && centred) image->MidHandle();
    return image;
}

// Counts code points: every byte except a 10xxxxxx continuation byte starts one, so a two-byte "é"
// counts once.
int Utf8Length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

TStory::TStory() = default;
TStory::~TStory() = default;

int TStory::ReadingTimeMs(const std::string& line) {
    // A 20-character line gives 20 * 60 + 1000 + 1000 = 3200 ms.
    return Utf8Length(line) * kReadMsPerChar + kReadLeadMs + TStoryScene::kFadeOutMs;
}

void TStory::OnSetup() {
    darkMask_ = LoadOverlay("StoryDarkCorners.png", true);
    movieMask_ = LoadOverlay("MovieEffectMask.png", true);
    scratches_ = {LoadOverlay("MovieLine1.png", false), LoadOverlay("MovieLine2.png", false)};
    auto bar = NewUIImage(AppDirs::BaseDir() + "gfx/story/bar.png", -171, 648, this);
    // The band is stretched to the 1366-wide screen, and a zero width is guarded against.
    bar->SetS(bar->w > 0 ? 1366.0f / static_cast<float>(bar->w) : 1366.0f, 1);
    bar->SetA(0.7f);
    TextImage = bar.get();
    auto skip = NewLightButton(Localization::LocalPath("gfx/story/storyskipbutton.png"),
                               static_cast<float>(1071 + Tuning::SkipButtonMoveX),
                               static_cast<float>(710 + Tuning::SkipButtonMoveY), this, 0.5f);
    skip->Name = "SKIPBUTTON";
    ButtonSkip = skip.get();
    // The line stays inside the 4:3 screen, clear of the skip button at its right.
    auto text = NewUIText("Empty Text", kTextX, TextY(), kTextW, TextH(), this, TextClasses().StoryText);
    text->SetAlign(1);
    StoryText = text.get();
}

void TStory::LoadStory(const std::string& path) {
    PlayingScenes.clear();
    CurrScene.reset();
    const StoryFileData file = LoadStoryFile(path);
    const bool sound = !Switches().noSound;
    // n counts scenes from 1, the same numbering GetNextScene uses for TextNumber, so scene n's
    // life fits narration line n.
    int n = 0;
    for (const StorySceneData& data : file.scenes) {
        ++n;
        PlayingScenes.push_back(std::make_unique<TStoryScene>(data, path, ReadingTimeMs(GetTxt(n)), sound));
    }
}

void TStory::OnPrepare() {
    TextNumber = 0;
    isSkiping = isSceneSwitching = 0;
    Fade = 1;
    GlobalFade = 0;
    ended_ = false;
    endCount_ = 0;
    movieLines_.clear();
    nextLineBirth_ = 0;
    MoviePer = dMoviePer = 0;
    timex = 0;
    if (ButtonSkip) ButtonSkip->Enable();
    // With noStory there are no scenes, and GetNextScene below ends the story at once.
    if (!Switches().noStory)
        LoadStory(StoryPath());
    else
        PlayingScenes.clear();
    GetNextScene();
    Sfx::MenuMusic();
    GlobalSnd::MusicFactorTarget = Tuning::StoryHideDownMusicVolume;
    Control::FlushFrameTime();
}

void TStory::OnLeave() {
    GlobalSnd::MusicFactorTarget = 1;
    CurrScene.reset();
    PlayingScenes.clear();
    // Retired scenes are kept until here so their Silence fades can play out; destroying them
    // stops any sound still going.
    playedScenes_.clear();
    movieLines_.clear();
}

void TStory::GetNextScene() {
    // The scene is silenced even when the story ends, so the last scene's sounds fade.
    if (CurrScene) CurrScene->Silence();
    if (Switches().noStory || PlayingScenes.empty()) {
        End();
        return;
    }
    // The scene is kept rather than destroyed, since its destructor would cut its sounds.
    if (CurrScene) playedScenes_.push_back(std::move(CurrScene));
    CurrScene = std::move(PlayingScenes.front());
    PlayingScenes.pop_front();
    ++TextNumber;
    ShowLine(GetTxt(TextNumber));
    CurrScene->ResetSoundTime();
    isSceneSwitching = 0;
}

void TStory::Rebuild() {
    // A developer writing a story sees the file's new version from its first scene.
    if (CurrScene) {
        CurrScene->Silence();
        playedScenes_.push_back(std::move(CurrScene));
    }
    LoadStory(StoryPath());
    TextNumber = 0;
    isSceneSwitching = 0;
    Fade = 1;
    GetNextScene();
    Control::FlushFrameTime();
}

void TStory::ShowLine(const std::string& line) {
    if (!StoryText) return;
    StoryText->SetText(line);
    StoryText->SetA(0);
    if (!TextImage || TextImage->h <= 0) return;
    // The band's solid part starts a little above the line: top + share * (768 - top).
    const float solid = LineTop() - kBandGap;
    const float h = static_cast<float>(ScreenGeometry::kHeight);
    const float top = std::min(kBandY, (solid - kBandFadeShare * h) / (1 - kBandFadeShare));
    TextImage->SetXY(TextImage->GetX(), top);
    // Stretched vertically so the band still reaches the foot of the screen.
    TextImage->SetS(TextImage->TFR.sx, (h - top) / static_cast<float>(TextImage->h));
}

float TStory::LineTop() const {
    if (!StoryText) return static_cast<float>(TextY());
    // The text block is centred in its box, so a taller block starts higher.
    return static_cast<float>(TextY()) + static_cast<float>(TextH() / 2) - StoryText->TxtHeight[0] * 0.5f;
}

int TStory::TextY() {
    return LargeTextInUse() ? kLargeTextY : kTextY;
}
int TStory::TextH() {
    return LargeTextInUse() ? kLargeTextH : kTextH;
}

float TStory::BandSolidTop() const {
    if (!TextImage) return kBandY;
    const float top = TextImage->GetY();
    // This inverts ShowLine's formula: a top of 608 gives 608 + 0.25 * 160 = 648.
    return top + kBandFadeShare * (static_cast<float>(ScreenGeometry::kHeight) - top);
}

void TStory::End() {
    // However skipping and the last scene's end meet, the story ends once per visit.
    if (ended_) return;
    ended_ = true;
    ++endCount_;
    if (ButtonSkip) ButtonSkip->Disable();
    if (OnStoryEndInstead)
        OnStoryEndInstead();
    else
        OnStoryEnd();
}

void TStory::OnUpdate() {
    if (ended_) return;
    if (Switches().cheats && Input::KeyHit(Key::P)) Rebuild();
    if (CurrScene) {
        // The scene counts as shown only once it has fully faded in, which holds back its voice
        // and the line's fade-in.
        const bool shown = Fade == 0;
        CurrScene->Update(shown);
        if (shown && StoryText) StoryText->SetA(std::min(1.0f, StoryText->GetA() + kTextSpeed * Delta));
        // Fade gains 0.025 a step, so black comes after 40 steps. That is two thirds of a second
        // at the 60 steps a second the scenes count by, inside the last kFadeOutMs.
        if (CurrScene->Done()) isSceneSwitching = 1;
    }
    if (isSkiping) {
        // Checked before the increment, so one fully black frame is drawn before End.
        if (GlobalFade >= 1) {
            End();
            return;
        }
        GlobalFade = std::min(1.0f, GlobalFade + kFadeSpeed * Delta);
    }
    if (isSceneSwitching) {
        if (Fade >= 1) {
            GetNextScene();
            // After the last scene GetNextScene has ended the story, so nothing more is updated.
            if (ended_) return;
        }
        Fade = std::min(1.0f, Fade + kFadeSpeed * Delta);
    } else {
        Fade = std::max(0.0f, Fade - kFadeSpeed * Delta);
    }
    UpdateMovieMask();
    TMovieLine::UpdateAll(movieLines_, nextLineBirth_);
}

void TStory::UpdateMovieMask() {
    if (MoviePer < dMoviePer) {
        // The light rises 1.75 times faster than it falls. At the top timex becomes 0, so it turns
        // back at once; at the bottom it rests 2000 to 2500 ms.
        MoviePer = std::min(dMoviePer, MoviePer + moviespeed * 1.75f * Delta);
        if (MoviePer >= 1) timex = 0;
    } else if (MoviePer > dMoviePer) {
        MoviePer = std::max(dMoviePer, MoviePer - moviespeed * Delta);
        if (MoviePer <= 0) timex = GameTimeNow() + Random::Cosmetic().Int(500, 1000) + 1500;
    }
    // At the start both values and timex are 0, so the first frame sets the target to 1.
    if (MoviePer == dMoviePer && GameTimeNow() > timex) dMoviePer = dMoviePer > 0.5f ? 0.0f : 1.0f;
}

void TStory::Navigate() {
    Focus::SetCurrent(nullptr);
    if (ended_ || isSkiping) return;
    // Only a fully shown scene that is not already switching can be cut short; OnUpdate then fades
    // to black and moves on.
    if (NavInput::Take(Nav::Activate) && CurrScene && Fade == 0 && !isSceneSwitching) isSceneSwitching = 1;
    if (NavInput::Take(Nav::Back) && ButtonSkip) ButtonSkip->FocusActivate();
}

void TStory::Interface() {
    if (ended_ || isSkiping) return;
    // isPressed is cleared so that one press is handled only once.
    if (ButtonSkip && ButtonSkip->isPressed) {
        ButtonSkip->isPressed = 0;
        isSkiping = 1;
        if (CurrScene) CurrScene->Silence();
    }
}

void TStory::OnDraw() {
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::DrawRect(-171, 0, 1366, 768);
    if (CurrScene) CurrScene->Draw();
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(0);
    Graphics::SetBlend(Blend::Alpha);
    DrawMovieLines();
    DrawMovieMask();
    DrawDarkMask();
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetBlend(Blend::Alpha);
}

void TStory::DrawMovieLines() const {
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    for (const TMovieLine& l : movieLines_) l.Draw(scratches_);
    Graphics::SetColor(255, 255, 255);
}

void TStory::DrawMovieMask() const {
    if (!movieMask_) return;
    // Alpha runs from 0.15 at MoviePer 0 to 0.55 at 1; at 0.5 it is about 0.43.
    Graphics::SetAlpha(0.15f + Curves::SinDeg(90 * MoviePer) * 0.4f);
    Graphics::SetScale(2, 2);
    Graphics::SetBlend(Blend::Light);
    Graphics::DrawImage(*movieMask_, 512, 384);
}

void TStory::DrawDarkMask() const {
    if (!darkMask_) return;
    Graphics::SetAlpha(0.45f);
    Graphics::SetScale(4, 4);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::DrawImage(*darkMask_, 512, 384);
}

void TStory::OnDrawEnd() {
    // The darker of the two fades: a skip during a scene change must not lighten the
    // screen on its way to black.
    const float a = std::max(Fade, GlobalFade);
    if (a <= 0) return;
    Graphics::SetColor(0, 0, 0);
    Graphics::SetAlpha(a);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::DrawRect(-500, 0, 2500, 768);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(1);
}

std::string TIntro::StoryPath() const {
    return AppDirs::BaseDir() + "Data/IntroStoryData.txt";
}

void TIntro::OnStoryEnd() {
    if (auto map = Control::GetScreenByName("MapScreen")) CrossToScreen(map);
}

std::string TOutro::StoryPath() const {
    return AppDirs::BaseDir() + "Data/OutroStoryData.txt";
}

void TOutro::OnStoryEnd() {
    if (TProfile* profile = CurrProfile()) profile->FLOW_Finish();
    // The end of the campaign rolls the credits, which lead back to the main menu.
    auto menu = Control::GetScreenByName("MainMenu");
    // A missing credits screen, or one of another type, falls back to the main menu; if the menu
    // is missing too, nothing happens.
    if (auto credits = std::dynamic_pointer_cast<TCredits>(Control::GetScreenByName(TCredits::kName))) {
        credits->ScreenToGo = menu;
        credits->WasTheGameEnd = 1;
        CrossToScreen(credits);
    } else if (menu) {
        CrossToScreen(menu);
    }
}
