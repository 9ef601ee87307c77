#pragma once
// Measures frames: the time since the previous frame in target frames, and the frames
// counted in the last whole second.

#include <cstdint>

class TDeltaTime {
  public:
    explicit TDeltaTime(float fps = 60) { SetFPS(fps); }

    void SetFPS(float fps);
    // Measures one frame from the program's millisecond clock.
    void Update();
    // The last frame's length in target frames.
    float CurrDelta() const;
    int FPS() const { return CurrFps; }

    int64_t OldTime = 0;
    int64_t ElapsedTime = 0;
    float dFps = 0;
    float dDelta = 0;
    int CurrFps = 0;
    int FPSCounter = 0;
    int64_t CurrTime = 0;
    int64_t CheckTime = 0;
};
