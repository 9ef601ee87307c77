/*
 * Opens a zip archive from a file or from bytes and unpacks all of it into memory at once, so
 * later reads need no libzip calls. Open and FromBytes only build a libzip source. FromSource
 * opens it and checks every entry's name and size before reading any data. It then reads each file
 * entry whole and refuses the entire archive on any failure. The reason for a refusal goes to why
 * when the caller passes it.
 */
#include "resources/ZipArchive.h"

#include <zip.h>

#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

namespace {
void Say(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// zip_discard closes without writing anything back, which suits an archive opened read-only.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& path, std::string* why) {
    // The size is known before anything is read: libzip then reads the directory and the
    // entries from the file itself.
    const std::string resolved = FileSystem::Resolve(path);
    const std::optional<uint64_t> size = FileSystem::SizeOf(resolved);
    if (!size) {
        Say(why, path + ": the archive cannot be read");
        return nullptr;
    }
    // Shifting by 20 turns bytes into whole mebibytes for the message, so 67108864 becomes 64.
    if (*size > kMaxArchiveBytes) {
        Say(why,
            path + ": refused, the archive is larger than " + std::to_string(kMaxArchiveBytes >> 20) + " MB");
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // Length 0: to the end of the file.
    zip_source_t* source = zip_source_file_create(resolved.c_str(), 0, 0, &error);
    if (!source) {
        Say(why, path + ": the archive cannot be read (" + zip_error_strerror(&error) + ")");
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return FromSource(source, path, why);
}

std::unique_ptr<ZipArchive> ZipArchive::FromBytes(std::string bytes, const std::string& name,
                                                  std::string* why) {
    zip_error_t error;
    zip_error_init(&error);
    // Flag 0 means libzip does not take over the buffer, which stays owned by bytes.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        Say(why, name + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    // Every entry is read before this returns, so the bytes may go with it.
    return FromSource(source, name, why);
}

std::unique_ptr<ZipArchive> ZipArchive::FromSource(zip_source_t* source, const std::string& name,
                                                   std::string* why) {
    zip_error_t error;
    zip_error_init(&error);
    // ZIP_CHECKCONS asks libzip to check the archive's directory for consistency when opening.
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        // The open failed, so the source is freed here; on success the zip handle owns it.
        zip_source_free(source);
        Say(why, name + ": not a readable zip archive (" + zip_error_strerror(&error) + ")");
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // A negative count is libzip's error result.
    if (count < 0 || count > kMaxEntries) {
        Say(why, name + ": refused, it holds too many entries");
        return nullptr;
    }
    // This first pass reads only directory information, so a refused archive costs no unpacking.
    std::vector<zip_stat_t> stats(static_cast<size_t>(count));
    unsigned long long total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t& st = stats[static_cast<size_t>(i)];
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            Say(why, name + ": an entry cannot be read");
            return nullptr;
        }
        // An entry whose name LeavesFolder rejects refuses the whole archive before anything is
        // stored.
        if (FileSystem::LeavesFolder(st.name)) {
            Say(why, name + ": refused, the entry \"" + st.name + "\" points outside the archive's folder");
            return nullptr;
        }
        total += st.size;
        // Both each size and the running total are checked, so many small entries cannot add up
        // past the limit either.
        if (st.size > kMaxUnpackedBytes || total > kMaxUnpackedBytes) {
            Say(why, name + ": refused, it would unpack to more than " +
                         std::to_string(kMaxUnpackedBytes >> 20) + " MB");
            return nullptr;
        }
    }

    auto archive = std::unique_ptr<ZipArchive>(new ZipArchive());
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_stat_t& st = stats[static_cast<size_t>(i)];
        Entry entry{st.name, {}};
        // Folder entries, which end in a slash, are listed in names_ but get no stored bytes, so
        // Read never finds them.
        archive->names_.push_back(entry.name);
        if (!entry.name.empty() && entry.name.back() == '/') continue;
        std::unique_ptr<zip_file_t, FileCloser> file(
            zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file) {
            Say(why, name + ": the entry \"" + entry.name + "\" cannot be opened");
            return nullptr;
        }
        entry.bytes.resize(static_cast<size_t>(st.size));
        zip_int64_t got = 0;
        // zip_fread may return fewer bytes than asked, so it is called again until the size is
        // reached or it returns 0 or an error.
        while (got < static_cast<zip_int64_t>(st.size)) {
            const zip_int64_t n =
                zip_fread(file.get(), entry.bytes.data() + got,
                          static_cast<zip_uint64_t>(st.size) - static_cast<zip_uint64_t>(got));
            if (n <= 0) break;
            got += n;
        }
        // A short read means the stored size and the data disagree, and the whole archive is
        // refused.
        if (got != static_cast<zip_int64_t>(st.size)) {
            Say(why, name + ": the entry \"" + entry.name + "\" is damaged");
            return nullptr;
        }
        archive->entries_.push_back(std::move(entry));
    }
    return archive;
}

std::optional<std::string> ZipArchive::Read(std::string_view entryName) const {
    // A linear search that ignores letter case and takes the first match; the bytes are returned
    // as a copy.
    for (const auto& e : entries_)
        if (TextEncoding::EqualsNoCase(e.name, entryName)) return e.bytes;
    return std::nullopt;
}
