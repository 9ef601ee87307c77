/*
 * Holds one spoken line: its lazily wrapped text, its voice and its cloud drawing. Play stops the
 * line that spoke before, stores the new voice or babble in a single shared slot, and returns how
 * long the lips move. IsEndedPlay then checks the recorded voice's channel and reports the end
 * half a second after it falls quiet. The cloud and its text box scale up when large text is in
 * use.
 */
#include "campaign/dialogs/TTalk.h"

#include <cmath>

#include "audio/SoundEvents.h"
#include "audio/TAppSound.h"
#include "core/GameClock.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "ui/ClassManager.h"

namespace {
// The voice of the line shown last; one line speaks at a time.
std::shared_ptr<TAppSound>& Playing() {
    // A single slot, so StopPlay can silence a line without knowing which TTalk started it.
    static std::shared_ptr<TAppSound> voice;
    return voice;
}
}  // namespace

std::shared_ptr<Image>& TTalk::Cloud(int side) {
    static std::shared_ptr<Image> clouds[2];
    // Any nonzero side picks the right-hand picture.
    return clouds[side ? 1 : 0];
}

TTalk::TTalk(std::string text, std::string voicePath, int side)
    : txt(std::move(text)), SoundUrl(std::move(voicePath)), Side(side) {}

float TTalk::CloudScale() {
    return LargeTextInUse() ? kLargeCloudScale : 1.0f;
}
int TTalk::CloudTextWidth() {
    // With large text: 390 × 1.2 = 468; the height is 108 × 1.2 = 129.6, which rounds to 130.
    return static_cast<int>(std::lround(kCloudTextWidth * CloudScale()));
}
int TTalk::CloudTextHeight() {
    return static_cast<int>(std::lround(kCloudTextHeight * CloudScale()));
}

const TFormatedText& TTalk::Text() const {
    if (!formatted_) {
        formatted_ = true;
        const TTextClassPtr style = GetTextClass("DialogText");
        text_ = FormatText(txt, style ? style->Font : nullptr, CloudTextWidth(), 0);
    }
    return text_;
}

void TTalk::LoadMySound() {
    // Loaded at most once. An empty path or a missing file leaves voice_ null, so the line never
    // ends by itself.
    if (voice_ || SoundUrl.empty() || !FileSystem::Exists(SoundUrl)) return;
    voice_ = NewAppSound(SoundUrl, false, false);
    if (voice_) voice_->isChat = true;
}

int TTalk::Play(int character) {
    StopPlay();
    FinishedPlaying = 0;
    PlayTimex = 0;
    std::shared_ptr<TAppSound> voice = voice_;
    // The recorded voice plays if there is one; otherwise the speaker's babble, which is not kept
    // in voice_.
    if (voice)
        voice->Play(1.0f, -1, 0.05f);
    else
        voice = Sfx::Babble(character);
    Playing() = voice;
    // Without a sound (sound off) the lips still move for about a babble's length.
    return voice && voice->SoundTime > 0 ? static_cast<int>(voice->SoundTime) : kSilentLipsMs;
}

void TTalk::StopPlay() {
    if (Playing()) Playing()->Stop();
    Playing().reset();
}

bool TTalk::IsEndedPlay() {
    if (!voice_) return false;
    const int64_t now = GameTimeNow();
    if (!FinishedPlaying) {
        // A voice not loaded counts as already finished.
        if (voice_->isLoaded && AudioDevice::Backend().IsPlaying(voice_->chn)) return false;
        FinishedPlaying = 1;
        // The 500 ms grace: a channel quiet at 10000 makes this true from 10001 on.
        PlayTimex = now + 500;
    }
    return now > PlayTimex;
}

void TTalk::Draw(int x, int y, float a, float b) const {
    const float alpha = a * b;
    // The alpha is a × b, so a=1 and b=0.25 draw at 0.25; zero skips drawing altogether.
    if (alpha <= 0) return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetRotation(0);
    const float scale = CloudScale();
    Graphics::SetScale(scale, scale);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetAlpha(alpha);
    if (const auto& cloud = Cloud(Side))
        Graphics::DrawImage(*cloud, static_cast<float>(x), static_cast<float>(y));
    // The text is drawn unscaled; only its offsets scale, e.g. 25 × 1.2 = 30 across and 62 × 1.2 =
    // 74 down, centring the text on that line.
    Graphics::SetScale(1, 1);
    const TFormatedText& text = Text();
    const int left = static_cast<int>(std::lround(kTextLeft * scale));
    const int middle = static_cast<int>(std::lround(kTextMiddle * scale));
    text_.DrawWithTextClass(x + left, y - text.Height / 2 + middle, GetTextClass("DialogText"), 0);
    Graphics::SetAlpha(1);
}
