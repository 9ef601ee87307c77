#pragma once
// A story script ("Data/IntroStoryData.txt", "Data/OutroStoryData.txt"): one "Story" block
// per scene in playing order, each with its length, an ambient sound, a voice and the
// pictures that glide and turn over it.

#include <string>
#include <vector>

#include "ui/TTrack.h"
#include "ui/TTransform.h"

struct StoryPictureData {
    std::string url;  // placeholders expanded
    TTrack track;
    TTransform transform;
    int hx = 0, hy = 0;  // the handle, as written
    int line = 0;
};

struct StorySceneData {
    int time = 0;  // ms
    std::string sound;
    float startVolume = 0, targetVolume = 0;
    int delay = 0;  // ms before the ambient sound starts
    std::string chat;
    std::vector<StoryPictureData> pictures;
};

struct StoryFileData {
    std::string path;
    std::vector<StorySceneData> scenes;
};

// Reads a story script; a file that cannot be read has no scenes.
StoryFileData LoadStoryFile(const std::string& path);
// "#BDIR#" becomes the data folder and "#LANGDIR#" the language.
std::string ExpandStoryPath(const std::string& url);
