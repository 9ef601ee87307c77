/*
 * Reads a story file of "Story" blocks into scenes, each with its time, sound settings, chat line
 * and the pictures of its "Obj" blocks. Picture URLs have their directory placeholders expanded on
 * load.
 */
#include "campaign/story/StoryFile.h"

#include "datafiles/TBlockFile.h"
#include "platform/AppDirs.h"

namespace {
void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains `what` is not
    // replaced again.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}
}  // namespace

std::string ExpandStoryPath(const std::string& url) {
    std::string s = url;
    ReplaceAll(s, "#BDIR#", AppDirs::BaseDir());
    ReplaceAll(s, "#LANGDIR#", AppDirs::Language());
    return s;
}

StoryFileData LoadStoryFile(const std::string& path) {
    StoryFileData file;
    file.path = path;
    const TBlockFilePtr root = LoadBlockFile(path);
    for (const TBlockFilePtr& block : GetBlocks(root, "Story")) {
        StorySceneData scene;
        scene.time = ReadInt(block, "Time");
        // "Sound" carries four fields: the name, the start and target volumes, then the delay.
        scene.sound = ReadString(block, "Sound", 0);
        scene.startVolume = ReadFloat(block, "Sound", 1);
        scene.targetVolume = ReadFloat(block, "Sound", 2);
        scene.delay = ReadInt(block, "Sound", 3);
        scene.chat = ReadString(block, "Chat");
        for (const TBlockFilePtr& obj : GetBlocks(block, "Obj")) {
            StoryPictureData p;
            p.url = ExpandStoryPath(ReadString(obj, "URL"));
            p.track = NewTrack({NewDimFromString(ReadString(obj, "Track", 0)),
                                NewDimFromString(ReadString(obj, "Track", 1))});
            p.transform = NewTransform({NewTFRFromString(ReadString(obj, "Transform", 0)),
                                        NewTFRFromString(ReadString(obj, "Transform", 1))});
            p.hx = ReadInt(obj, "Handle", 0);
            p.hy = ReadInt(obj, "Handle", 1);
            // Each picture keeps its block's source line.
            p.line = obj->Line;
            scene.pictures.push_back(std::move(p));
        }
        file.scenes.push_back(std::move(scene));
    }
    return file;
}
