/*
 * Registers the layout kind "AURORA" and gives such an image a default picture whenever its layout
 * data leaves it without one.
 */
#include "campaign/TUpgradeAurora.h"

#include "platform/AppDirs.h"
#include "platform/Image.h"

void TUpgradeAurora::Register() {
    RegisterObjectKind("AURORA", [] { return std::shared_ptr<TAppObj>(std::make_shared<TUpgradeAurora>()); });
}

void TUpgradeAurora::LoadTypeData(const TBlockFilePtr& block) {
    TUIImage::LoadTypeData(block);
    // The default picture is loaded only when the base load left obj empty.
    if (!obj) {
        if (auto picture = Image::Load(AppDirs::BaseDir() + kPicture, ImageFlags::Filtered))
            SetImage(picture);
    }
}
