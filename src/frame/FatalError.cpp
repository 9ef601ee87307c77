/*
 * Reads a required data file from the base directory whole, or throws FatalError naming its full
 * path.
 */
#include "frame/FatalError.h"

#include "datafiles/Localization.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

std::string RequiredDataText(const std::string& relPath) {
    const std::string path = AppDirs::BaseDir() + relPath;
    auto text = FileSystem::ReadText(path);
    if (!text) throw FatalError(Localization::Message(Msg::DataFileMissing, {path}));
    return *text;
}
