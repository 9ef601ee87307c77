#include "campaign/TYesOrNo.h"

// Stand-in until the question pop-up is built: every question is answered yes.
void AskYesNo(const std::string&, std::function<void()> yes, std::function<void()>) {
    if (yes) yes();
}

void DoNothing() {}
