#pragma once
// Finding, loading and drawing figures. A figure is a folder holding "gfxs.avo",
// "vectors.avo", "Anims.avo" and an "images" folder, or a "zip"/"avobj" archive of the
// same. An optional "Mirror<i>" entry beside "Img<i>" in gfxs.avo names a mirror image of
// picture i, drawn when the figure is shown mirrored.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "resources/TAppVector.h"

// The figure at `path` (a folder, its "vectors.avo", or an archive), or null when the
// path is none of these or the files cannot make a figure (reported with file and line).
// `forEditing` is accepted for the editor's sake and changes nothing here.
std::unique_ptr<TAppVectorObj> LoadVectorObject(const std::string& path, bool forEditing = false);

// Draws the figure with its root at (x, y) under the current rotation, scale and alpha,
// and leaves the drawing state as it found it. Mirrored figures face the other way.
void DrawVectorObject(TAppVectorObj& obj, float x, float y, bool mirrored = false);

// True when every named part exists; otherwise reports the missing ones once, naming the
// figure file, and returns false.
bool HasVectorParts(const TAppVectorObj& obj, const std::string& path,
                    std::initializer_list<std::string_view> names);
