#pragma once
// Pictures and texts read from memory rather than from a file (the files of an archive).

#include <memory>
#include <string>
#include <string_view>

#include "platform/Image.h"

// A picture decoded from the bytes of a PNG or JPEG file; null when they are not one.
std::shared_ptr<Image> ImageFromFileBytes(const std::string& bytes, int flags = ImageFlags::Default);

// A whole text file's bytes as UTF-8, as FileSystem::ReadText decodes a file: a UTF-8 or
// UTF-16 byte-order mark selects that encoding, anything else is Latin-1.
std::string TextFromFileBytes(std::string_view bytes);
