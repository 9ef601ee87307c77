#pragma once
// A chip that falls off the board: it hops up, falls under gravity, bounces off the
// bottom of the screen with half its speed, and fades out once a bounce is slow. The
// drop owns its chip and frees it when it ends, exactly once; a chip freed by someone
// else meanwhile is never touched again, and an ended drop is never drawn.

#include <cstdint>
#include <memory>
#include <vector>

class TM3Chip;
class TM3Host;

class TM3Drop {
  public:
    TM3Drop(std::shared_ptr<TM3Chip> chip, float x, float y);

    // One frame at game time `now`; sparkles go to `host` (may be null). False once the
    // drop has ended.
    bool update(int64_t now, TM3Host* host);
    void draw() const;
    bool Ended() const { return ended_; }
    const std::shared_ptr<TM3Chip>& Chip() const { return chip_; }

    float x = 0, y = 0;
    float speed = -1;  // starts upwards
    float ax = 0;
    float rot = 0;
    float Alpha = 1, dAlpha = 1;
    int64_t PartTime = 0;
    bool isRotating = false;
    float RotSpeed = 0;

  private:
    void Repulse();
    void End();

    std::shared_ptr<TM3Chip> chip_;
    bool ended_ = false;
};

// Drops in flight. Every frame updates them, drawn or not; ended drops are swept after
// the walk, so a drop ending during it never disturbs the others.
class TM3DropList {
  public:
    // Nothing for no chip; a new drop is updated once at once.
    void Add(std::shared_ptr<TM3Chip> chip, float x, float y, TM3Host* host, int64_t now);
    void Update(int64_t now, TM3Host* host);
    // Draws the drops in flight; changes nothing.
    void Draw() const;
    void Clear() { drops_.clear(); }
    bool empty() const { return drops_.empty(); }
    size_t size() const { return drops_.size(); }
    const TM3Drop& at(size_t i) const { return *drops_[i]; }

  private:
    void Sweep();
    std::vector<std::unique_ptr<TM3Drop>> drops_;
};
