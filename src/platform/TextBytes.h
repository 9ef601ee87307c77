#pragma once
// Texts read from memory rather than from a file (the files of an archive). Pictures read
// so are Image::FromFileBytes.

#include <string>
#include <string_view>

// A whole text file's bytes as UTF-8, as FileSystem::ReadText decodes a file: a UTF-8 or
// UTF-16 byte-order mark selects that encoding, anything else is Latin-1.
std::string TextFromFileBytes(std::string_view bytes);
