// The generated sound set: every registry entry names an Ogg Vorbis file that exists and
// decodes cleanly, and every sound id the game plays is registered with the right flags.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "datafiles/TBlockFile.h"
#include "datafiles/TTxtFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {

struct Entry {
    int id = 0;
    std::string url, name;
    int isMusic = 0, isLooped = 0, playNext = 0;
};

std::vector<Entry> LoadRegistry() {
    std::vector<Entry> out;
    TBlockFilePtr root = LoadBlockFile(FileSystem::Resolve(AppDirs::BaseDir() + "sfx/Sounds.txt"));
    for (const TBlockFilePtr& b : GetBlocks(root, "Sound")) {
        Entry e;
        e.id = ReadInt(b, "id");
        e.url = ReadString(b, "Url");
        e.name = ReadString(b, "Name");
        e.isMusic = ReadInt(b, "isMusic");
        e.isLooped = ReadInt(b, "isLooped");
        e.playNext = ReadInt(b, "UseOnPlayNextFunction");
        out.push_back(e);
    }
    return out;
}

// What decoding the whole file found.
struct Decoded {
    bool opened = false;
    int channels = 0;
    long rate = 0;
    double seconds = 0;
    long long frames = 0;  // frames actually decoded
    bool streamError = false;
    float peak = 0;
};

Decoded Decode(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    d.opened = true;
    const vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    d.seconds = ov_time_total(&vf, -1);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            d.streamError = true;
            break;
        }
        for (int c = 0; c < d.channels; ++c)
            for (long i = 0; i < n; ++i) d.peak = std::max(d.peak, std::abs(pcm[c][i]));
        d.frames += n;
    }
    ov_clear(&vf);
    return d;
}

// Length from the stream's headers and last granule, without decoding; -1 when unreadable.
double Seconds(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return -1;
    double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return seconds;
}

const Entry* Find(const std::vector<Entry>& registry, int id) {
    for (const Entry& e : registry)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

TEST(AudioContent, EveryRegisteredFileExistsAndDecodesWithoutClipping) {
    std::vector<Entry> registry = LoadRegistry();
    ASSERT_FALSE(registry.empty()) << "sfx/Sounds.txt is missing or has no Sound block";
    for (const Entry& e : registry) {
        SCOPED_TRACE("id " + std::to_string(e.id) + " " + e.url);
        // Without the placeholder the game would look beside the program, not in Game/.
        EXPECT_EQ(e.url.rfind("[BDIR]sfx/", 0), 0u);
        std::string path = FileSystem::Resolve(ExpandPath(e.url));
        if (!FileSystem::Exists(path)) {
            ADD_FAILURE() << "missing: " << path;
            continue;
        }
        Decoded d = Decode(path);
        if (!d.opened) {
            ADD_FAILURE() << "not an Ogg Vorbis file: " << path;
            continue;
        }
        EXPECT_FALSE(d.streamError);
        EXPECT_EQ(d.rate, 44100);
        EXPECT_TRUE(d.channels == 1 || d.channels == 2);
        if (e.isMusic) {
            EXPECT_EQ(d.channels, 2);
        }
        EXPECT_GT(d.seconds, 0.05);
        EXPECT_EQ(d.frames, static_cast<long long>(std::llround(d.seconds * d.rate)));
        EXPECT_LT(d.peak, 1.0f) << "the sound clips";
        EXPECT_GT(d.peak, 0.05f) << "the sound is (nearly) silent";
    }
}

TEST(AudioContent, EverySoundTheGamePlaysIsRegistered) {
    std::vector<Entry> registry = LoadRegistry();
    const std::vector<int> effects = {1,  2,  3,  4,  6,  9,   10,  11,  12,  13,  14, 16, 18,
                                      19, 20, 21, 22, 23, 24,  28,  29,  32,  33,  39, 40, 41,
                                      42, 43, 44, 45, 46, 201, 202, 203, 204, 205, 400};
    std::vector<int> all = effects;
    // Every dialog character's three babble takes.
    for (int character = 1; character <= 7; ++character)
        for (int take = 1; take <= 3; ++take) all.push_back(600 + 10 * character + take);
    for (int id : all) {
        const Entry* e = Find(registry, id);
        ASSERT_NE(e, nullptr) << "effect " << id << " is missing";
        EXPECT_EQ(e->isMusic, 0) << "effect " << id;
        EXPECT_EQ(e->isLooped, 0) << "effect " << id;
    }
    struct MusicCase {
        int id;
        bool looped, handsBack;
    };
    const MusicCase music[] = {{103, false, true}, {104, false, false}, {108, true, false},
                               {301, true, false}, {302, true, false},  {303, true, false},
                               {304, true, false}, {305, true, false}};
    for (const MusicCase& m : music) {
        const Entry* e = Find(registry, m.id);
        ASSERT_NE(e, nullptr) << "music " << m.id << " is missing";
        EXPECT_EQ(e->isMusic, 1) << "music " << m.id;
        EXPECT_EQ(e->isLooped, m.looped ? 1 : 0) << "music " << m.id;
        // The win music must hand back to the level music, which the shop then keeps.
        if (m.handsBack) {
            EXPECT_EQ(e->playNext, 1) << "music " << m.id;
        }
    }
}

TEST(AudioContent, IdsAndFilesAreUnique) {
    // The registry finds the first entry with an id; a second one would never play.
    std::set<int> ids;
    std::set<std::string> urls;
    for (const Entry& e : LoadRegistry()) {
        EXPECT_TRUE(ids.insert(e.id).second) << "id " << e.id << " appears twice";
        EXPECT_TRUE(urls.insert(e.url).second) << e.url << " appears twice";
    }
}

TEST(AudioContent, LoopedMusicIsAtLeastAMinute) {
    for (const Entry& e : LoadRegistry()) {
        if (!e.isMusic || !e.isLooped) continue;
        EXPECT_GE(Seconds(FileSystem::Resolve(ExpandPath(e.url))), 60.0) << e.url;
    }
}

// Sounds the game loads by their path, outside the registry: each story scene's ambience
// and the shop's description of each upgrade. A missing one is silent without a word.
TEST(AudioContent, SoundsLoadedByPathExistAndDecode) {
    std::vector<std::string> paths;
    for (int stage = 1; stage <= 5; ++stage)
        for (int n = 1; n <= 5; ++n)
            paths.push_back("sfx/upgrades/Chapter-" + std::to_string(stage) + "-Upgrade-" +
                            std::to_string(n) + ".ogg");
    for (const char* ambience : {"VillageMorning", "LarksDawn", "FogWind", "Hush", "NightCrickets",
                                 "ForestPath", "Festival", "Hooves"})
        paths.push_back(std::string("sfx/story/Ambient/") + ambience + ".ogg");
    for (const std::string& path : paths) {
        const std::string file = FileSystem::Resolve(AppDirs::BaseDir() + path);
        ASSERT_TRUE(FileSystem::Exists(file)) << path;
        const Decoded d = Decode(file);
        EXPECT_GT(d.seconds, 1.0) << path;
        EXPECT_GT(d.peak, 0.05f) << path;
        EXPECT_LT(d.peak, 1.0f) << path;
    }
}
