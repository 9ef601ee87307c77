#pragma once
// A value that runs linearly from 0 to 1 and back for ever (a triangle wave).

class TPulsar {
  public:
    // start -1 picks 0 or 1 at random.
    static TPulsar NewPulsar(float speed, float start);
    // One step; returns the new value.
    float Update();

    float p = 0;
    float dp = 1;
    float speed = 0;
};
