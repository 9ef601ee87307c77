#include "game/Game.h"

int main() {
    return Game::Run();
}
