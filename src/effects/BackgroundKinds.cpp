/*
 * Maps the keywords of background descriptions to the object kinds they create. A constant table
 * pairs each keyword with a factory function, and MakeBackgroundObject walks it to build a fresh
 * object owned by the caller.
 */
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
// One instantiation per kind gives a function of the plain Maker type, so all kinds fit one
// constexpr table.
template <class T>
std::unique_ptr<TBackgroundObject> MakeKind() {
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<TBackgroundObject> (*)();
// Keywords are matched whole, so FAIRIE and FAIRIE2 never collide; order would matter only for a
// keyword listed twice, where the first entry wins.
constexpr std::pair<const char*, Maker> kKinds[] = {
    {"IMAGE", MakeKind<TBackgroundImage>},
    {"WATERFIELD", MakeKind<TBackgroundWaterField>},
    {"WATERFALL", MakeKind<TBackgroundWaterfall>},
    {"WATERFLOW", MakeKind<TBackgroundWaterFlow>},
    {"FIREPLACE", MakeKind<TBackgroundFirePlace>},
    {"STARFIELD", MakeKind<TBackgroundStarfield>},
    {"SHINES", MakeKind<TBackgroundShine>},
    {"SNOW", MakeKind<TBackgroundSnow>},
    {"SPARKS", MakeKind<TBackSparks>},
    {"SMOKE", MakeKind<TBackgroundSmoke>},
    {"FOUNTAIN", MakeKind<TBackgroundFountain>},
    {"BIRDROUTE", MakeKind<TBackgroundBirdRoute>},
    {"ROUTE", MakeKind<TBackgroundRoute>},
    {"CLOUDAREA", MakeKind<TBackgroundCloudArea>},
    {"FOG", MakeKind<TBackgroundFog>},
    {"BUTTERFLYS", MakeKind<TBackgroundButterflys>},
    {"BOAT", MakeKind<TBackgroundBoat>},
    {"PULSEIMAGE", MakeKind<TBackgroundPulseImage>},
    {"WAVINGOBJECT", MakeKind<TBackgroundWavingObject>},
    {"HEAD", MakeKind<TBackgroundHead>},
    {"HAND", MakeKind<TBackgroundHand>},
    {"FAIRIE", MakeKind<TBackgroundFairie>},
    {"FAIRIE2", MakeKind<TBackgroundFairie2>},
    {"SINGLEBUTTERFLY", MakeKind<TBackSingleButterfly>},
    {"FLAG", MakeKind<TBackFlag>},
    {"WAVE", MakeKind<TBackWaves>},
    {"WALKINGHUMAN", MakeKind<TWalkingHuman>},
    {"WINDOWCHAR", MakeKind<TBackgroundWindowChar>},
    {"GUARD", MakeKind<TBackgroundGuard>},
    {"DRAGON", MakeKind<TBackDragon>},
    {"DRUNKORC", MakeKind<TBackDrunkOrc>},
    {"DRUMORC", MakeKind<TBackDrumOrc>},
    {"AME", MakeKind<TBackgroundAme>},
    {"DWARF", MakeKind<TBackgroundDwarf>},
    {"BARD", MakeKind<TBackgroundBard>},
    {"CHICKEN", MakeKind<TBackgroundChicken>},
    {"OLDLADY", MakeKind<TBackgroundOldLady>},
    {"HORSEMEN", MakeKind<TBackgroundHorsemen>},
};
}  // namespace

std::unique_ptr<TBackgroundObject> MakeBackgroundObject(std::string_view keyword) {
    // A linear, case-insensitive search over the table; each call builds a new object, and an
    // unknown keyword gives null, which the caller must check.
    for (const auto& [name, make] : kKinds)
        if (TextEncoding::EqualsNoCase(keyword, name)) return make();
    return nullptr;
}
