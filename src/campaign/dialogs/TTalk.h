#pragma once
// One spoken line of a dialog: the speech cloud with the line wrapped inside it, and the
// voice while it comes up. A recorded voice (sfx/Chats/<name>) is played when there is
// one, and the line then goes on by itself once it has been heard; otherwise the
// speaker's babble plays and the line waits for a click.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/TFormatedText.h"

class Image;
class TAppSound;

class TTalk {
  public:
    static constexpr int kCloudTextWidth = 390;
    static constexpr int kTextLeft = 25;          // from the cloud's left edge
    static constexpr int kTextMiddle = 62;        // from the cloud's top edge
    static constexpr int kCloudTextHeight = 108;  // the most the cloud holds, centred on kTextMiddle
    // Large text gets a larger cloud: the picture and its text box grow by this much.
    static constexpr float kLargeCloudScale = 1.2f;
    static float CloudScale();
    // The text box of the cloud in the size in use.
    static int CloudTextWidth();
    static int CloudTextHeight();
    static constexpr int kSilentLipsMs = 1300;

    // `text` is the line, `voicePath` the recorded voice's path (it may not exist).
    TTalk(std::string text, std::string voicePath, int side);

    // The cloud at (x, y) with alpha a x b.
    void Draw(int x, int y, float a, float b) const;
    // The voice has been heard to its end (and half a second more). A line without a
    // recorded voice never ends by itself.
    bool IsEndedPlay();
    void LoadMySound();
    // Starts the voice (or the speaker's babble); returns how long the lips move, in ms.
    int Play(int character);
    // Stops whatever voice is playing.
    static void StopPlay();

    std::string txt;
    std::string SoundUrl;
    int Side = 0;
    int FinishedPlaying = 0;
    int64_t PlayTimex = 0;

    // The cloud pictures, one for each side (their tails point at the speaker).
    static std::shared_ptr<Image>& Cloud(int side);

  private:
    // Wrapped on first use, once the fonts are loaded.
    const TFormatedText& Text() const;

    mutable TFormatedText text_;
    mutable bool formatted_ = false;
    std::shared_ptr<TAppSound> voice_;
};
