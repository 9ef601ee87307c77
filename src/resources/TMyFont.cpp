/*
 * Keeps one shared font per file and size in a static list searched in order. A miss loads the
 * font, and a failed load is stored as null, so it is neither retried nor reported again.
 */
#include "resources/TMyFont.h"

#include "platform/FileSystem.h"
#include "platform/ImageFont.h"
#include "platform/TextEncoding.h"
#include "resources/MissingFiles.h"

std::vector<TMyFont>& FontList() {
    static std::vector<TMyFont> list;
    return list;
}

std::shared_ptr<ImageFont> GetFont(const std::string& url, int size) {
    for (const TMyFont& entry : FontList()) {
        if (entry.size == size && TextEncoding::EqualsNoCase(entry.url, url)) return entry.font;
    }
    TMyFont entry;
    entry.url = url;
    entry.size = size;
    entry.font = ImageFont::Load(FileSystem::Resolve(url), size);
    if (!entry.font) MissingFiles::Report("FONT FILE NOT FOUND: ", url);
    FontList().push_back(entry);
    return entry.font;
}

void ClearFontList() {
    FontList().clear();
}
