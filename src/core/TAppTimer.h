#pragma once
// Timers that run over a period in milliseconds, stepped once per frame.

class TAppTimer {
  public:
    void Start();
    // Advances one frame; 1 on the frame that completes a period (and restarts), else 0.
    int Update();

    int Time = 0;
    float Per = 0;
    float dPer = 1;
};

class TAppPerTimer : public TAppTimer {
  public:
    static TAppPerTimer NewPerTimer(int milliseconds);
    // Progress of the current period: with loop it wraps to 0 on arrival, without it
    // stays at 1.
    float Count(bool loop);
    void Reset(int milliseconds);
};
