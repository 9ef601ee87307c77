#include "effects/ParticleImages.h"

#include "core/Log.h"
#include "datafiles/TTxtFile.h"
#include "platform/AppDirs.h"
#include "platform/Image.h"
#include "platform/TextEncoding.h"

std::vector<TImgPtr>& ParticleImages() {
    static std::vector<TImgPtr> images;
    return images;
}

std::string DefaultParticleListPath() {
    return AppDirs::BaseDir() + "gfx/Effects/Particles/ParticlesList.txt";
}

bool LoadParticleImages(const std::string& listPath) {
    auto& images = ParticleImages();
    images.clear();
    const auto file = LoadTxtFile(listPath);
    if (!file) {
        Log::Error("particle picture list missing: " + listPath);
        return false;
    }
    for (const std::string& raw : file->txt) {
        const std::string line = TextEncoding::Trim(raw);
        if (line.empty()) continue;
        TImgPtr img = GetImg(AppDirs::BaseDir() + line, -1, false, false);
        // A missing picture has been reported by the loader; it takes no index.
        if (!img || !img->GetImage()) continue;
        MidHandleImg(*img);
        images.push_back(std::move(img));
    }
    // One sheet for all of them: mixed particles then draw in long batches.
    std::vector<std::shared_ptr<Image>> pictures;
    for (const auto& img : images)
        if (img->image) pictures.push_back(img->image);
    Image::Pack(pictures);
    return true;
}
