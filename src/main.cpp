#include "frame/App.h"
#include "frame/GameAssembly.h"

int main() {
    GameAssembly::Install();
    return App::Run();
}
