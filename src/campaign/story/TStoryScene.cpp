/*
 * Builds and plays one story scene. The constructor loads the pictures, where a missing one
 * becomes null and is reported once. When sound is on, it also loads the ambient sound and the
 * voice. Update moves Per across LifeTime and DonePer across LifeTime less kFadeOutMs. It starts
 * the ambient sound once soundWaitTime has passed and the voice once the scene is shown, then
 * places each picture. Draw paints the pictures in file order. Silence fades the sounds that have
 * started, and the destructor stops them.
 */
#include "campaign/story/TStoryScene.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "audio/TAppSound.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "core/ScreenGeometry.h"
#include "datafiles/DataProblem.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/Settings.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace {
// A progress step that reaches 1 after `ms` of frames; a duration of 0 or less is over at once.
float SceneStep(int ms) {
    // With a step of 1 and 3000 ms, each step adds 1000 / 180000 = 1/180, so it takes 180 steps:
    // three seconds at 60 steps a second.
    return ms > 0 ? Delta * 1000.0f / (60.0f * static_cast<float>(ms)) : 1.0f;
}

std::shared_ptr<Image> LoadScenePicture(const std::string& url, const std::string& source, int line) {
    // The set is static, so each missing path is reported once per run.
    static std::set<std::string> reported;
    const std::string path = FileSystem::Resolve(url);
    if (FileSystem::TypeOf(path) != FileType::File) {
        if (reported.insert(url).second)
            ReportDataProblem(
                {source, line, "the story picture " + url + " is missing; the scene shows without it"});
        return nullptr;
    }
    return Image::Load(path);
}

std::shared_ptr<TAppSound> LoadSound(const std::string& path) {
    if (FileSystem::TypeOf(FileSystem::Resolve(path)) != FileType::File) return nullptr;
    return NewAppSound(path, false, false);
}
}  // namespace

void TStoryPicture::Update(float per) {
    CurrPer = per;
    Track.PutDim(At, per);
    // With reduced motion a picture neither zooms nor turns: it holds the scene's middle.
    Transform.PutTfr(Tfr, Settings::ReducedMotion ? kStillPer : per);
}

void TStoryPicture::Draw(float alpha) const {
    if (!obj) return;
    Graphics::SetAlpha(alpha);
    obj->SetHandle(hx, hy);
    Graphics::SetScale(Tfr.sx, Tfr.sy);
    Graphics::SetRotation(Tfr.Rotation);
    Graphics::DrawImage(*obj, At.x, At.y);
}

TStoryScene::TStoryScene(const StorySceneData& data, const std::string& source, int minLifeMs, bool sound)
    : LifeTime(std::max(data.time, minLifeMs)) {
    for (const StoryPictureData& p : data.pictures) {
        TStoryPicture picture;
        picture.obj = LoadScenePicture(p.url, source, p.line);
        picture.Track = p.track;
        picture.Transform = p.transform;
        // Handles are written for the 4:3 screen; pictures span the wide one.
        picture.hx = static_cast<float>(p.hx + 171);
        picture.hy = static_cast<float>(p.hy);
        // Placed at progress 0 so that a Draw before the first Update is right.
        picture.At = p.track.GetDim(0);
        picture.Tfr = p.transform.GetTfr(0);
        Pictures.push_back(std::move(picture));
    }
    // Without sound both pointers stay null, which Update and Silence check.
    if (!sound) return;
    if (!data.sound.empty()) {
        StorySound = LoadSound(AppDirs::BaseDir() + "sfx/story/Ambient/" + data.sound + ".ogg");
        // A missing ambient sound is logged and a missing voice is not; either way the scene goes
        // on.
        if (!StorySound) Log::Warning("Unknown: " + data.sound);
        DelayTime = data.delay;
        StartVolume = data.startVolume;
        TargetVolume = data.targetVolume;
    }
    if (!data.chat.empty()) Chat = LoadSound(AppDirs::BaseDir() + "sfx/Story/" + data.chat + ".ogg");
}

TStoryScene::~TStoryScene() {
    if (StorySound) StorySound->Stop();
    if (Chat) Chat->Stop();
}

void TStoryScene::ResetSoundTime() {
    soundWaitTime = GameTimeNow() + DelayTime;
}

void TStoryScene::Update(bool shown) {
    if (StorySound && !byloPlayed && GameTimeNow() >= soundWaitTime) {
        StorySound->Play(StartVolume, TargetVolume * Tuning::AmbientVolume, 0.05f);
        byloPlayed = 1;
    }
    Per = std::min(1.0f, Per + SceneStep(LifeTime));
    // With LifeTime 4000, DonePer reaches 1 after 3000 ms. At 1000 or less SceneStep gives 1, and
    // the scene is Done after one Update.
    DonePer = std::min(1.0f, DonePer + SceneStep(LifeTime - kFadeOutMs));
    if (Chat && shown && !byloShowed) {
        Chat->Play(1.0f, -1.0f, 0.05f);
        byloShowed = 1;
    }
    for (TStoryPicture& p : Pictures) p.Update(Per);
}

void TStoryScene::Draw() const {
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    for (const TStoryPicture& p : Pictures) p.Draw(1);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
}

void TStoryScene::Silence() {
    // Only sounds that have started are faded.
    if (StorySound && byloPlayed) StorySound->Hide(0.02f);
    if (Chat && byloShowed) Chat->Hide(0.05f);
}
