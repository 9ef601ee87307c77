// larkspire_synth: renders the game's sound effects and music from recipe files.
//
//   larkspire_synth --sfx DIR RECIPE...         writes every sound of the recipes below DIR
//   larkspire_synth --registry FILE RECIPE...   writes the sound registry for the recipes
//   --only ID renders one sound; --stamp FILE touches FILE when all went well.

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "OggWriter.h"
#include "Recipe.h"
#include "Registry.h"
#include "Renderer.h"

namespace {
int Run(int argc, char** argv) {
    std::string sfxDir, registry, stamp;
    int only = -1;
    std::vector<std::string> recipes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--sfx")
            sfxDir = value();
        else if (arg == "--registry")
            registry = value();
        else if (arg == "--only")
            only = std::stoi(value());
        else if (arg == "--stamp")
            stamp = value();
        else
            recipes.push_back(arg);
    }
    if (recipes.empty() || (sfxDir.empty() && registry.empty())) {
        std::fprintf(stderr, "usage: larkspire_synth (--sfx DIR | --registry FILE) [--only ID] RECIPE...\n");
        return 2;
    }

    std::vector<SoundDef> sounds;
    for (const std::string& r : recipes) {
        std::vector<SoundDef> some = Recipe::Load(r);
        sounds.insert(sounds.end(), some.begin(), some.end());
    }
    if (!registry.empty()) Registry::Write(registry, Registry::Text(sounds));
    if (!sfxDir.empty()) {
        for (const SoundDef& s : sounds) {
            if (only >= 0 && s.id != only) continue;
            RenderResult r = Renderer::Render(s);
            std::filesystem::path out = std::filesystem::path(sfxDir) / s.file;
            std::filesystem::create_directories(out.parent_path());
            OggWriter::Write(out.string(), r.audio, Renderer::kRate, s.quality, s.name);
            std::printf("%4d %-28s %6.2f s  %6.1f dB  peak %5.1f dBFS  gain %+5.1f dB\n", s.id,
                        s.file.c_str(), r.seconds, r.loudness, 20 * std::log10(r.peak),
                        20 * std::log10(r.gain));
        }
    }
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Flush denormals to zero: decaying reverb tails would otherwise crawl. Same result
    // on every run, so the output stays reproducible.
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() | 0x8040);
#endif
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larkspire_synth: %s\n", e.what());
        return 1;
    }
}
