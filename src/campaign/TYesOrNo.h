#pragma once
// The yes/no question every screen asks through AskYesNo: quit, delete a player, restart
// the level, leave the level.

#include <functional>
#include <string>

#include "frame/TOlympPopUp.h"

// Shows the question; the answer's function runs once the pop-up has slid away.
void AskYesNo(const std::string& question, std::function<void()> yes, std::function<void()> no = nullptr);
// The usual answer to "no".
void DoNothing();
