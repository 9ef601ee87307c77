#include "frame/TScreen.h"

#include "frame/Control.h"

void TScreen::Init(int newId, const std::string& name, bool registerIt) {
    id = newId;
    Name = name;
    if (registerIt) Control::AddScreen(shared_from_this());
}

void TScreen::ShowPopUpOnScreen(const std::shared_ptr<TPopUp>& popUp) {
    if (!popUp) return;
    popUp->Prepare();
    ShownPopUps.push_back(popUp);
}

void TPopUp::Init(int newId, const std::string& name, bool registerIt) {
    id = newId;
    Name = name;
    if (registerIt) Control::AddPopUp(std::static_pointer_cast<TPopUp>(shared_from_this()));
}

void TLoader::Init(int /*id*/, const std::string& name, bool /*registerIt*/) {
    // Loading jobs keep only their name and always join the loader list.
    Name = name;
    Control::AddLoader(std::static_pointer_cast<TLoader>(shared_from_this()));
}
