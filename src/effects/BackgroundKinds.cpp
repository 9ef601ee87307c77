#include "effects/BackgroundKinds.h"

#include <functional>
#include <utility>

#include "effects/TBackgroundEmitters.h"
#include "effects/TBackgroundFigures.h"
#include "effects/TBackgroundImage.h"
#include "effects/TBackgroundMovers.h"
#include "effects/TBackgroundSpawners.h"
#include "effects/TBackgroundVectorFigures.h"
#include "platform/TextEncoding.h"

namespace {
template <class T>
std::unique_ptr<TBackgroundObject> Make() {
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<TBackgroundObject> (*)();
constexpr std::pair<const char*, Maker> kKinds[] = {
    {"IMAGE", Make<TBackgroundImage>},
    {"WATERFIELD", Make<TBackgroundWaterField>},
    {"WATERFALL", Make<TBackgroundWaterfall>},
    {"WATERFLOW", Make<TBackgroundWaterFlow>},
    {"FIREPLACE", Make<TBackgroundFirePlace>},
    {"STARFIELD", Make<TBackgroundStarfield>},
    {"SHINES", Make<TBackgroundShine>},
    {"SNOW", Make<TBackgroundSnow>},
    {"SPARKS", Make<TBackSparks>},
    {"SMOKE", Make<TBackgroundSmoke>},
    {"FOUNTAIN", Make<TBackgroundFountain>},
    {"BIRDROUTE", Make<TBackgroundBirdRoute>},
    {"ROUTE", Make<TBackgroundRoute>},
    {"CLOUDAREA", Make<TBackgroundCloudArea>},
    {"FOG", Make<TBackgroundFog>},
    {"BUTTERFLYS", Make<TBackgroundButterflys>},
    {"BOAT", Make<TBackgroundBoat>},
    {"PULSEIMAGE", Make<TBackgroundPulseImage>},
    {"WAVINGOBJECT", Make<TBackgroundWavingObject>},
    {"HEAD", Make<TBackgroundHead>},
    {"HAND", Make<TBackgroundHand>},
    {"FAIRIE", Make<TBackgroundFairie>},
    {"FAIRIE2", Make<TBackgroundFairie2>},
    {"SINGLEBUTTERFLY", Make<TBackSingleButterfly>},
    {"FLAG", Make<TBackFlag>},
    {"WAVE", Make<TBackWaves>},
    {"WALKINGHUMAN", Make<TWalkingHuman>},
    {"WINDOWCHAR", Make<TBackgroundWindowChar>},
    {"GUARD", Make<TBackgroundGuard>},
    {"DRAGON", Make<TBackDragon>},
    {"DRUNKORC", Make<TBackDrunkOrc>},
    {"DRUMORC", Make<TBackDrumOrc>},
    {"AME", Make<TBackgroundAme>},
    {"DWARF", Make<TBackgroundDwarf>},
    {"BARD", Make<TBackgroundBard>},
    {"CHICKEN", Make<TBackgroundChicken>},
    {"OLDLADY", Make<TBackgroundOldLady>},
    {"HORSEMEN", Make<TBackgroundHorsemen>},
};
}  // namespace

std::unique_ptr<TBackgroundObject> MakeBackgroundObject(std::string_view keyword) {
    for (const auto& [name, make] : kKinds)
        if (TextEncoding::EqualsNoCase(keyword, name)) return make();
    return nullptr;
}
