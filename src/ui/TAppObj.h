#pragma once
// The node of every screen's object tree: a local placement (Dim, TFR, Rgb) relative to
// the parent, an absolute placement computed each update, drawing of itself then its
// children, and building from a block of a layout file. Subclasses hook in through the
// empty On... operations; only those hooks and what subclasses replace (drawing and
// updating of screens, widget behaviour and loading) are virtual.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/TBlockFile.h"
#include "ui/TDim.h"
#include "ui/TRGB.h"
#include "ui/TTFR.h"

class TScreen;

class TAppObj : public std::enable_shared_from_this<TAppObj> {
  public:
    virtual ~TAppObj() = default;

    // --- freeing ---
    void ResetUPDTimes() {}
    void FreeObjects();
    void FreeBasic() { Parent = nullptr; }
    void Free();

    // --- copying ---
    void CopyStandardFrom(const TAppObj& o);
    virtual void CopyOwnFrom(const TAppObj&) {}
    void CopyDataFrom(const TAppObj& o);
    std::string ToString2(const std::string& indent) const;

    // --- drawing ---
    void DrawSettings();
    void DrawObjects();
    virtual void OnDrawEnd() {}
    virtual void Draw();

    // --- updating ---
    void UpdateSettings();
    virtual void UpdateObjectType() {}
    void UpdateObjects();
    virtual void Update();

    // --- events ---
    virtual void OnCountSettings() {}
    virtual void OnFree() {}
    virtual void OnDraw() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnEnable() {}

    // --- tree ---
    // A child may take itself or others out of the tree, or add children, while its parent
    // walks the children (updating, drawing): a child taken out is skipped from then on and
    // erased from Objects once the walk is over, so it lives until its own update returns.
    // Children added during a walk join the next one.

    // Upper-cases the child's name and makes this object its parent.
    void AddObject(std::shared_ptr<TAppObj> o, bool atEnd = true);
    // Takes a child out of the tree and hands it back (null when it is not a child).
    std::shared_ptr<TAppObj> RemoveObject(TAppObj* o);
    void RemoveFromParent();
    // Absolute state of this object and every descendant, without running updates.
    void Calculate();
    virtual void ClearButtons();
    void Enable();
    void Disable();
    void SetParent(TAppObj* p) { Parent = p; }

    // --- placement ---
    void SetDim(const TDim& d) { SetXY(d.x, d.y); }
    void SetTFR(const TTFR& t);
    void SetXY(float nx, float ny);
    virtual void SetWH(float, float) {}
    void SetRot(float r) { TFR.Rotation = r; }
    void SetS(float sx, float sy);
    void SetA(float a) { Rgb.a = a; }
    void SetRGB(int r, int g, int b);
    void SetStateData(float nx, float ny, float sx, float sy, float rotation, float spare, int r, int g,
                      int b, float a);
    float GetA() const { return Rgb.a; }
    float GetX() const { return Dim.x; }
    float GetY() const { return Dim.y; }

    // --- lookup ---
    // Direct children first, then each child's own descendants; name compared upper-cased.
    TAppObj* FindObject(std::string_view name) const;
    TAppObj* FindObjectInd(int i) const;
    TScreen* FindRootScreen();
    // The same screen, as the object at the root of its tree.
    TAppObj* RootScreenObject();
    // A screen says yes; used to find the root of a tree.
    virtual TScreen* AsScreen() { return nullptr; }
    // Line n of the screen's own text file when this object is a screen, else "" (layout
    // texts given by line number are looked up at the root of their tree).
    virtual std::string ScreenText(int n) const {
        (void)n;
        return {};
    }

    // --- keyboard and pad focus ---
    // An object that can take focus now gives the box its focus ring goes round (absolute
    // units); widgets that can be clicked do, and objects drawn in code may too.
    virtual bool FocusBox(float& bx, float& by, float& bw, float& bh) const {
        (void)bx, (void)by, (void)bw, (void)bh;
        return false;
    }
    // Enter, Space or the pad's A on the focused object: what a click on it does.
    virtual void FocusActivate() {}
    // Nothing inside takes focus now (a window that shows only at times).
    virtual bool HidesFocus() const { return false; }

    // --- loading ---
    void LoadBasic(const TBlockFilePtr& block);
    void LoadSubObjects(const TBlockFilePtr& block);
    virtual void LoadTypeData(const TBlockFilePtr&) {}
    void Load(const TBlockFilePtr& block);

    int Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<TAppObj>> Objects;
    TAppObj* Parent = nullptr;  // not owning
    TDim Dim;
    TTFR TFR;
    TRGB Rgb = NewRGB(255, 255, 255);
    int Blend = 3;
    int isEnabled = 1;
    int isAlphaSensitive = 0;
    float x = 0, y = 0;
    float Rotation = 0;
    float ScaleX = 1, ScaleY = 1;
    float Alpha = 1;
    int Red = 255, Green = 255, Blue = 255;
    int updTimes = 0;

  protected:
    // The update and draw order of an enabled object, shared with screens.
    void UpdateSelf();
    void DrawSelf();
    // Widgets (which have a size and a home position) take "XY"'s home position here.
    virtual void SetStandardPosition(float, float) {}
    // Takes every child out of the tree without freeing it.
    void DropObjects();

  private:
    // Calls f on every child that is in the tree when the walk begins and still in it when
    // its turn comes; erases the children taken out once the outermost walk ends.
    template <class F>
    void ForEachChild(F&& f);
    void SweepChildren();

    int walks_ = 0;            // walks of Objects in progress
    size_t frontInserts_ = 0;  // children put first so far (a walk shifts its place by them)
    bool needsSweep_ = false;  // a child was taken out during a walk
};

// A plain object, appended to the parent when there is one.
std::shared_ptr<TAppObj> NewAppObj(std::string_view name, int x, int y, TAppObj* parent);

// Creates the object kind that a layout block names, appends it to the parent and loads
// it; blocks of unknown kinds are skipped (null).
std::shared_ptr<TAppObj> CreateObjectFromBlock(const TBlockFilePtr& block, TAppObj* parent);

// Layout block kinds made elsewhere (the shop's aurora) register their maker here.
using TAppObjFactory = std::shared_ptr<TAppObj> (*)();
void RegisterObjectKind(std::string_view blockName, TAppObjFactory factory);

// Local offset (dx, dy) turned by `angle` degrees (clockwise on screen).
void RotateOffset(float dx, float dy, float angle, float& outX, float& outY);
