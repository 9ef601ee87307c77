// Feeds arbitrary bytes to the figure reader: the three files of a figure, separated by
// lines holding "%%", or a zip archive holding them. Reading, posing, animating and
// measuring the figure may not crash, hang or exhaust memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "datafiles/DataProblem.h"
#include "resources/VectorReader.h"
#include "resources/ZipArchive.h"

namespace {
std::string_view Piece(std::string_view& rest) {
    const size_t at = rest.find("\n%%\n");
    std::string_view piece = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 4);
    return piece;
}

// Every picture gets a size taken from its name, so corners and bounds are exercised.
void FakePicture(TAVOImage& pic) {
    pic.Width = static_cast<int>(pic.name.size() % 7) * 13;
    pic.Height = static_cast<int>(pic.name.size() % 5) * 11;
}

void Exercise(const VectorFileTexts& texts) {
    auto fig = VectorReader::Read(texts, FakePicture);
    if (!fig) return;
    fig->BaseRotation = 33;
    fig->BaseScaleX = -1.5f;
    for (int i = -1; i <= static_cast<int>(fig->anims.size()); ++i) {
        for (float per : {-0.5f, 0.0f, 0.25f, 0.5f, 0.99f, 1.0f, 2.0f}) {
            fig->SetCurrAnimInd(i, per);
            fig->CalculateObj(true);
        }
    }
    for (const TAppVector* part : fig->AllVectors) {
        if (TAppVector* same = fig->GetVector(part->name)) {
            same->AddSpecialAngle(3);
            same->AddSpecialScale(0.1f, -0.1f);
            same->SetCurrAnim(part->name, 0.5f);
        }
    }
    fig->SetCurrStateInd(static_cast<int>(fig->States.size()) - 1);
    fig->PushCurrState();
    fig->SetCurrAnimClear();
    fig->Calculate(true);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetQuiet(true), true);
    (void)quiet;
    // Problems are remembered for the player's notice; one input's are enough.
    DataProblemLog::Forget();
    Log::Clear();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.substr(0, 2) == "PK") {
        auto zip = ZipArchive::FromBytes(std::string(input), "fuzz.zip");
        if (!zip) return 0;
        VectorFileTexts texts{"fuzz.zip", zip->Read("gfxs.avo").value_or(""),
                              zip->Read("vectors.avo").value_or(""), zip->Read("anims.avo").value_or("")};
        Exercise(texts);
        return 0;
    }
    VectorFileTexts texts{"fuzz", {}, {}, {}};
    texts.vectors = std::string(Piece(input));
    texts.gfxs = std::string(Piece(input));
    texts.anims = std::string(Piece(input));
    Exercise(texts);
    return 0;
}
