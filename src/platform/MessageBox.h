#pragma once
// A message for the player. On a real display it is a simple modal box; headless (tests,
// servers, no display) it goes to standard error and never blocks.

#include <string>

class MessageBox {
  public:
    static void Show(const std::string& title, const std::string& text);
};
