#include "frame/App.h"

int main() { return App::Run(); }
