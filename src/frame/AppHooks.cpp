/*
 * One AppHooks shared by every caller, made on first use.
 */
#include "frame/AppHooks.h"

AppHooks& Hooks() {
    static AppHooks hooks;
    return hooks;
}
