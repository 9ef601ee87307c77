#include "effects/BackgroundKinds.h"

#include <cctype>
#include <string>

#include "effects/TBackgroundImage.h"

std::unique_ptr<TBackgroundObject> MakeBackgroundObject(std::string_view keyword) {
    std::string k(keyword);
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (k == "IMAGE") return std::make_unique<TBackgroundImage>();
    return nullptr;
}
