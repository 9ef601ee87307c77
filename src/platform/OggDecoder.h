#pragma once
// Ogg Vorbis decoding from a file held in memory: the length of a sound for the registry,
// and the decoder that music streams read from while they play.

#include <cstdint>
#include <memory>
#include <string>

class OggDecoder {
  public:
    // Opens the stream held in `bytes` (shared, so several plays of one track can read it).
    explicit OggDecoder(std::shared_ptr<const std::string> bytes);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    // False when the bytes are not a readable Ogg Vorbis stream.
    bool IsOpen() const;
    int Channels() const;
    int Rate() const;
    // Length in sample frames, and in milliseconds (frames / rate x 1000, truncated).
    int64_t Frames() const;
    int64_t LengthMs() const;

    // Up to maxFrames interleaved signed 16-bit frames (native byte order); 0 at the end.
    int Read(int16_t* out, int maxFrames);
    // Back to the first sample, for tracks that loop.
    bool Rewind();

  private:
    struct State;
    std::unique_ptr<State> state_;
};
