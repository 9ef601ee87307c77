/*
 * Turns a path into a figure. A folder or its vectors.avo is read from disk, and a zip or avobj
 * archive is read through ZipArchive. Both go through ReadFigure, which gathers the three text
 * files and a picture loader and hands them to VectorReader. DrawVectorObject copies the current
 * drawing state into the figure's base fields, calculates and draws it, then restores that state.
 * HasVectorParts checks a loaded figure for named parts.
 */
#include "resources/VectorLoader.h"

#include <functional>
#include <optional>

#include "datafiles/DataProblem.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/TextBytes.h"
#include "platform/TextEncoding.h"
#include "resources/MissingFiles.h"
#include "resources/VectorReader.h"
#include "resources/ZipArchive.h"

namespace {
std::string Lower(std::string_view s) {
    return TextEncoding::ToLower(s);
}

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && TextEncoding::EqualsNoCase(s.substr(s.size() - tail.size()), tail);
}

// A bare file name has no folder part and gives ".".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Where a figure's files come from: a folder or an archive.
using ReadFile = std::function<std::optional<std::string>(const std::string& relative)>;

std::unique_ptr<TAppVectorObj> ReadFigure(const std::string& where, const ReadFile& read) {
    // A missing file reads as empty text, so only vectors.avo is required; gfxs.avo and Anims.avo
    // may be absent.
    auto text = [&](const char* file) -> std::string {
        auto bytes = read(file);
        return bytes ? TextFromFileBytes(*bytes) : std::string();
    };
    VectorFileTexts texts{where, text("gfxs.avo"), text("vectors.avo"), text("Anims.avo")};
    if (texts.vectors.empty()) {
        ReportDataProblem({where + "/vectors.avo", 0, "missing or empty: the figure is left out"});
        return nullptr;
    }
    // The reader calls this for each named picture. The handle defaults to the centre, rounded
    // down, and a mirror image is loaded only when the main picture loaded.
    auto loadPicture = [&](TAVOImage& pic) {
        auto load = [&](const std::string& file) -> std::shared_ptr<Image> {
            auto bytes = read("images/" + file);
            std::shared_ptr<Image> image = bytes ? Image::FromFileBytes(*bytes) : nullptr;
            if (!image) MissingFiles::Report("TEXTURE FILE NOT FOUND: ", where + "/images/" + file);
            return image;
        };
        pic.image = load(pic.name);
        if (!pic.image) return;
        pic.Width = pic.image->Width();
        pic.Height = pic.image->Height();
        pic.Handle_x = pic.Width / 2;
        pic.Handle_y = pic.Height / 2;
        if (!pic.mirrorName.empty()) pic.mirrored = load(pic.mirrorName);
    };
    return VectorReader::Read(texts, loadPicture);
}

std::unique_ptr<TAppVectorObj> ReadArchive(const std::string& path) {
    std::string why;
    auto zip = ZipArchive::Open(path, &why);
    if (!zip) {
        ReportDataProblem({path, 0, why});
        return nullptr;
    }
    // The files may sit at the top of the archive or in one folder inside it.
    std::string prefix;
    for (const auto& n : zip->Names()) {
        // The character before "vectors.avo" must be a slash. So "fig/vectors.avo" (15 characters,
        // slash at index 3) gives prefix "fig/", while "myvectors.avo" is skipped. The first match
        // in entry order wins.
        if (EndsWithNoCase(n, "vectors.avo") && (n.size() == 11 || n[n.size() - 12] == '/')) {
            prefix = n.substr(0, n.size() - 11);
            break;
        }
    }
    const ZipArchive& archive = *zip;
    // The reader is only called inside ReadFigure, while the archive held by zip is still alive.
    return ReadFigure(path, [&](const std::string& relative) { return archive.Read(prefix + relative); });
}
}  // namespace

std::unique_ptr<TAppVectorObj> LoadVectorObject(const std::string& path, bool forEditing) {
    (void)forEditing;
    const std::string resolved = FileSystem::Resolve(path);
    std::string folder;
    if (FileSystem::TypeOf(resolved) == FileType::Folder) {
        // Trailing slashes are trimmed so that file names join with one slash; a lone "/" is kept.
        folder = resolved;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    } else if (Lower(resolved).ends_with("vectors.avo") &&
               (resolved.size() == 11 || resolved[resolved.size() - 12] == '/')) {
        // The figure file itself stands for its folder. Its name is matched in any letter case and
        // must follow a slash or be the whole path.
        folder = FolderOf(resolved);
    } else if (EndsWithNoCase(resolved, ".zip") || EndsWithNoCase(resolved, ".avobj")) {
        return ReadArchive(resolved);
    } else {
        // Any other path is not a figure and is left out without a report.
        return nullptr;
    }
    if (FileSystem::TypeOf(folder) != FileType::Folder) {
        ReportDataProblem({path, 0, "the figure's folder does not exist"});
        return nullptr;
    }
    return ReadFigure(folder, [&](const std::string& relative) {
        return FileSystem::ReadBytes(FileSystem::Resolve(folder + "/" + relative));
    });
}

void DrawVectorObject(TAppVectorObj& obj, float x, float y, bool mirrored) {
    // DrawPart sets alpha, rotation and scale for each part, so the caller's values are saved here
    // and put back after drawing.
    const float rot = Graphics::GetRotation(), alpha = Graphics::GetAlpha();
    float sx, sy;
    Graphics::GetScale(sx, sy);
    int r, g, b;
    Graphics::GetColor(r, g, b);
    obj.DrawX = x;
    obj.DrawY = y;
    obj.BaseRotation = rot;
    obj.BaseScaleX = sx;
    obj.BaseScaleY = sy;
    obj.BaseAlpha = alpha;
    obj.Mirrored = mirrored;
    obj.Calculate(false);
    obj.Draw();
    Graphics::SetRotation(rot);
    Graphics::SetScale(sx, sy);
    Graphics::SetAlpha(alpha);
    Graphics::SetColor(r, g, b);
}

bool HasVectorParts(const TAppVectorObj& obj, const std::string& path,
                    std::initializer_list<std::string_view> names) {
    bool all = true;
    for (std::string_view n : names) {
        // Every missing name is reported, not just the first.
        if (obj.GetVector(n)) continue;
        ReportDataProblem({path, 0, "the figure has no part \"" + std::string(n) + "\""});
        all = false;
    }
    return all;
}
