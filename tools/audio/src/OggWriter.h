#pragma once
// Encodes a rendered sound as Ogg Vorbis. The stream serial number comes from the file
// name, not the clock, so the same input always gives the same bytes.

#include <string>

#include "Voice.h"

class OggWriter {
  public:
    // Writes to `path` through a temporary file, so a reader never sees half a file.
    // `quality` is Vorbis VBR quality, -0.1..1. Throws on failure.
    static void Write(const std::string& path, const StereoBuffer& audio, int rate, double quality,
                      const std::string& title);
};
