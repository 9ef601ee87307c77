#pragma once
// Files and folders as the game sees them. Every path the game opens goes through
// Resolve(), so data names match files on disk whatever their letter case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileType { None = 0, File = 1, Folder = 2 };

class FileSystem {
  public:
    // The path with each component matched to an existing entry regardless of letter case
    // (results cached per folder). Components that do not exist are kept as written.
    static std::string Resolve(std::string_view path);
    // Forgets cached folder listings (after files were created or removed outside Write*).
    static void ClearCache();

    static FileType TypeOf(std::string_view path);
    static bool Exists(std::string_view path) { return TypeOf(path) != FileType::None; }

    // The size in bytes of a regular file; nullopt for anything else or nothing.
    static std::optional<uint64_t> SizeOf(std::string_view path);

    // Whole file as bytes; nullopt when it cannot be read.
    static std::optional<std::string> ReadBytes(std::string_view path);
    // Whole text file decoded to UTF-8: a UTF-8 or UTF-16 byte-order mark selects that
    // encoding, any other file is Latin-1 (one byte per character).
    static std::optional<std::string> ReadText(std::string_view path);

    // Writes through a temporary file in the same folder, flushed and renamed over the old
    // one, so a failed or interrupted write keeps the previous file. False on failure.
    static bool WriteBytes(std::string_view path, std::string_view bytes);
    // UTF-8 text stored one byte per character (Latin-1); characters above 255 become '?'.
    static bool WriteText(std::string_view path, std::string_view utf8);

    // Creates the folder and its missing parents with private rights (0700). True when the
    // folder exists afterwards.
    static bool CreateFolder(std::string_view path);
    static bool Remove(std::string_view path);
    // Moves a file to a new name in the same file system; never replaces an existing file
    // (false then, and nothing moves).
    static bool Rename(std::string_view from, std::string_view to);

    // Names of the entries of a folder (not "." or ".."), sorted.
    static std::vector<std::string> List(std::string_view folder);
};
