#pragma once
// The kinds of background object, by the keyword that names them in "Background.txt".

#include <memory>
#include <string_view>

class TBackgroundObject;

// A new object of the kind the keyword names (compared upper-cased), or null for a
// keyword that names no kind.
std::unique_ptr<TBackgroundObject> MakeBackgroundObject(std::string_view keyword);
