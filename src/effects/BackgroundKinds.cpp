#include "effects/BackgroundKinds.h"

#include "effects/TBackgroundImage.h"
#include "platform/TextEncoding.h"

std::unique_ptr<TBackgroundObject> MakeBackgroundObject(std::string_view keyword) {
    if (TextEncoding::EqualsNoCase(keyword, "IMAGE")) return std::make_unique<TBackgroundImage>();
    return nullptr;
}
