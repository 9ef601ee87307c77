/*
 * Returns the version text the build defines; the #error stops builds that omit it.
 */
#include "core/Version.h"

#ifndef LARKSPIRE_VERSION
#error "the build sets LARKSPIRE_VERSION from the project's version"
#endif

const char* GameVersion() {
    return LARKSPIRE_VERSION;
}
