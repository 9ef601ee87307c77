#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/Window.h"

void MessageBox::Show(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (Window::IsHeadless() || SDL_getenv("LARKSPIRE_NO_MESSAGE_BOX")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}
