/*
 * Builds the game's sound registry text and writes it to disk. Text sorts a copy of the sounds by
 * id, checks every sound for a repeated id or file and for a quote in its name, and prints one
 * block for each listed sound. Write stores that text only when it differs from what the file
 * already holds.
 */
#include "Registry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

std::string Registry::Text(std::vector<SoundDef> sounds) {
    std::stable_sort(sounds.begin(), sounds.end(),
                     [](const SoundDef& a, const SoundDef& b) { return a.id < b.id; });
    std::set<int> ids;
    std::set<std::string> files;
    std::ostringstream out;
    for (const SoundDef& s : sounds) {
        // Unlisted sounds pass these checks before they are skipped, so they still reserve their
        // id and their file.
        if (!ids.insert(s.id).second)
            throw std::runtime_error(s.source + ": id " + std::to_string(s.id) + " is used twice");
        if (!files.insert(s.file).second)
            throw std::runtime_error(s.source + ": file " + s.file + " is used twice");
        // The name is printed between double quotes, so a quote inside it would end the value
        // early.
        if (s.name.find('"') != std::string::npos)
            throw std::runtime_error(s.source + ": a name may not hold '\"'");
        if (s.unlisted) continue;
        char volume[32];
        std::snprintf(volume, sizeof volume, "%.2f", s.volume);
        out << "Sound {\n"
            << "\tid = " << s.id << "\n"
            << "\tUrl = \"[BDIR]sfx/" << s.file << "\"\n"
            << "\tName = \"" << s.name << "\"\n"
            << "\tVolume = " << volume << "\n"
            << "\tisMusic = " << (s.music ? 1 : 0) << "\n"
            << "\tisLooped = " << (s.loop ? 1 : 0) << "\n"
            << "\tUseOnPlayNextFunction = " << (s.playNext ? 1 : 0) << "\n"
            << "\tModifySpecialVolumeAtEnd = " << (s.restoreMusic ? 1 : 0) << "\n"
            << "}\n";
    }
    return out.str();
}

void Registry::Write(const std::string& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream current;
    current << old.rdbuf();
    // Returning here leaves the file and its modification time as they are; a missing file leaves
    // old false, so the file is written.
    if (old && current.str() == text) return;
    // The process id keeps two runs from sharing a temporary file, and the inner block closes the
    // stream before the rename puts it in place.
    const std::string temp = path + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(temp, std::ios::binary);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + temp);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + temp);
}
