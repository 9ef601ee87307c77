#pragma once
// The game's version: one number, set once in the top CMakeLists.txt (`project(... VERSION)`),
// which the build hands to this file alone, so a new version rebuilds one file. The
// command line's --version, the credits and the software-centre listing all show it.

const char* GameVersion();
