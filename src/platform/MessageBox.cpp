#include "platform/MessageBox.h"

#include <SDL.h>

#include "core/Log.h"
#include "platform/Window.h"

void MessageBox::Show(const std::string& title, const std::string& text) {
    // Kept in the log too, which is all a headless run shows.
    Log::Error(title + ": " + text);
    if (Window::IsHeadless() || SDL_getenv("LARKSPIRE_NO_MESSAGE_BOX")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}
