#pragma once
// A zip archive unpacked into memory through libzip, opened only when it looks safe: the
// file's size checked before any of it is read, every entry name relative and free of "..",
// and the unpacked size reasonable. Entries are found by name without regard to letter case.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip_source;

class ZipArchive {
  public:
    // Refused beyond these: the figures' archives are a few hundred kilobytes.
    static constexpr unsigned long long kMaxUnpackedBytes = 64ull << 20;
    static constexpr long long kMaxEntries = 4096;
    // The file itself: what fits the unpacked limit stored, with room for the directory.
    static constexpr unsigned long long kMaxArchiveBytes = kMaxUnpackedBytes + (1ull << 20);

    // Null when the archive cannot be read or is refused; `why` then says why.
    static std::unique_ptr<ZipArchive> Open(const std::string& path, std::string* why = nullptr);
    // The same for an archive already in memory (`name` is used in messages).
    static std::unique_ptr<ZipArchive> FromBytes(std::string bytes, const std::string& name,
                                                 std::string* why = nullptr);

    // Entry names as stored ("/" separated); folders end with "/".
    const std::vector<std::string>& Names() const { return names_; }
    // The bytes of an entry, or nullopt when there is none of that name.
    std::optional<std::string> Read(std::string_view entryName) const;

  private:
    // Reads the directory and every entry through `source`, which it takes over.
    static std::unique_ptr<ZipArchive> FromSource(zip_source* source, const std::string& name,
                                                  std::string* why);

    struct Entry {
        std::string name;
        std::string bytes;
    };
    std::vector<std::string> names_;
    std::vector<Entry> entries_;
};
