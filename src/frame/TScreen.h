#pragma once
// The screens, pop-ups and loading jobs the main loop knows by name. This is the frame's
// contract with them: set-up once, preparation on entry, then update, draw and input each
// frame. The object-tree screens of the game derive from these classes.

#include <memory>
#include <string>
#include <vector>

class TPopUp;

class TScreen : public std::enable_shared_from_this<TScreen> {
public:
    virtual ~TScreen() = default;

    // Gives the screen its identifier and name; registered screens join Control's list.
    virtual void Init(int id, const std::string& name, bool registerIt);

    // Once, while loading: layouts, texts, pictures.
    virtual void Setup() { OnSetup(); }
    // Every time the screen is entered.
    virtual void Prepare() { OnPrepare(); }
    virtual void Calculate() {}
    virtual void Update() { OnUpdate(); }
    virtual void Draw() { OnDraw(); }
    virtual void Interface() {}
    virtual void Leave() { OnLeave(); }
    virtual void ClearButtons() {}
    // Puts a pop-up on top of this screen.
    virtual void ShowPopUpOnScreen(const std::shared_ptr<TPopUp>& popUp);

    virtual void OnSetup() {}
    virtual void OnPrepare() {}
    virtual void OnUpdate() {}
    virtual void OnDraw() {}
    virtual void OnLeave() {}

    int id = 0;
    std::string Name;
    // Pop-ups shown over this screen, bottom first. Only the last one takes input.
    std::vector<std::shared_ptr<TPopUp>> ShownPopUps;
};

class TPopUp : public TScreen {
public:
    void Init(int id, const std::string& name, bool registerIt) override;
    // While locked (for instance sliding in) the pop-up takes no input.
    bool isLocked = false;
};

// A loading job: a screen that is only ever set up, never shown.
class TLoader : public TScreen {
public:
    void Init(int id, const std::string& name, bool registerIt) override;
};
