// Layout blocks to objects: the kinds a layout file can name.
#include <map>

#include "platform/TextEncoding.h"
#include "ui/TAppObj.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
// Maps an upper-case block name to a factory, built on first use with the five built-in kinds.
// Each factory returns a new object as a TAppObj pointer.
std::map<std::string, TAppObjFactory>& Kinds() {
    static std::map<std::string, TAppObjFactory> kinds = {
        {"OBJECT", [] { return std::make_shared<TAppObj>(); }},
        {"IMAGE", [] { return std::shared_ptr<TAppObj>(std::make_shared<TUIImage>()); }},
        {"LIGHTBUTTON", [] { return std::shared_ptr<TAppObj>(std::make_shared<TUILightButton>()); }},
        {"TEXT", [] { return std::shared_ptr<TAppObj>(std::make_shared<TUIText>()); }},
        {"TEXTBUTTON", [] { return std::shared_ptr<TAppObj>(std::make_shared<TUITextButton>()); }},
    };
    return kinds;
}
}  // namespace

void RegisterObjectKind(std::string_view blockName, TAppObjFactory factory) {
    // Upper-casing the key matches the lookup below. Registering a name that already exists
    // replaces its factory.
    Kinds()[TextEncoding::ToUpper(blockName)] = factory;
}

std::shared_ptr<TAppObj> CreateObjectFromBlock(const TBlockFilePtr& block, TAppObj* parent) {
    if (!block) return nullptr;
    auto it = Kinds().find(TextEncoding::ToUpper(block->name));
    // An unknown block name gives null, and LoadSubObjects skips it.
    if (it == Kinds().end()) return nullptr;
    auto o = it->second();
    // Attached before Load, so loading code such as the PinTo search can already walk up to the
    // root screen.
    if (parent) parent->AddObject(o);
    o->Load(block);
    return o;
}
