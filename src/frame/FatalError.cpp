#include "frame/FatalError.h"

#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

std::string RequiredDataText(const std::string& relPath) {
    const std::string path = AppDirs::BaseDir() + relPath;
    auto text = FileSystem::ReadText(path);
    if (!text) throw FatalError("A required data file is missing: " + path);
    return *text;
}
