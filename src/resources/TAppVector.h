#pragma once
// Jointed cut-out figures: a tree of parts, each a picture placed at a distance and angle
// from its parent and turned about its own handle. A part's states are key poses; an
// animation names one state per step, and step i means "state i of every part", so one
// animation drives the whole tree. Code can add angle, rotation and scale on top of a
// part's loaded pose (breathing, a turned head) by the part's name.
//
// Calculating never draws and drawing never changes a pose, so figures work headless.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Image;
class TAppVectorObj;

// One key pose of one part.
struct TAppVectorState {
    std::string name;
    float Dist = 0, Angle = 0;  // from the parent part, degrees clockwise from +x
    float Rotation = 0, ScaleX = 1, ScaleY = 1;
    float Alpha = 1;
    int r = 255, g = 255, b = 255;
    int n = -1;            // picture index; -1 = none
    float hx = 0, hy = 0;  // handle in the picture: the joint the part turns about
    // The pose as loaded: procedural additions are made to these, so they never build up.
    float LoadedRotation = 0, LoadedScaleX = 1, LoadedScaleY = 1, LoadedAngle = 0;
    // Bounds of the whole figure in this state (filled for the root's states at load).
    float Width = 0, Height = 0;
    std::array<float, 4> box{};  // x, y (relative to the root position), w, h
    float TempWidth = 0, TempHeight = 0;
    std::array<float, 4> tempBox{};

    // Copies the pose fields into the Loaded ones.
    void MarkLoaded();
};

// A named sequence of (time fraction, state index) steps, shared by every part.
class TAppVectorAnim {
  public:
    std::string name;
    std::vector<int> StatesInd;    // one state index per step
    std::vector<float> StatesPer;  // rising time fractions 0..1, one per step

    int Steps() const { return static_cast<int>(StatesInd.size()); }
    // Interpolates the part's states at time fraction `per` into `work` (distance, angle,
    // rotation, scales and alpha; the handle of the lower step; picture and colour kept).
    // An animation without steps, or a step naming a state the part lacks, leaves `work`.
    void CountStepState(TAppVectorState& work, float per, const std::vector<TAppVectorState>& states) const;
    // Adds a step keeping the steps sorted; the first step is forced to 0 when none is 0,
    // and a later one to 1 when none is 1.
    void AddStep(int stateIndex, float per);
};

// One picture of a figure, with an optional pre-drawn mirror image used on the right side
// of the screen (so the light keeps coming from the top left).
struct TAVOImage {
    std::shared_ptr<Image> image;
    std::shared_ptr<Image> mirrored;
    std::string name;
    std::string mirrorName;  // "" when the picture has no mirror image
    int Width = 0, Height = 0;
    int Handle_x = 0, Handle_y = 0;
};

class TAppVector {
  public:
    TAppVector() = default;
    virtual ~TAppVector() = default;
    TAppVector(const TAppVector&) = delete;
    TAppVector& operator=(const TAppVector&) = delete;

    TAppVectorObj* Root = nullptr;
    TAppVector* Hook = nullptr;  // the parent part; null for the root
    std::vector<std::unique_ptr<TAppVector>> vectors;

    const TAppVectorAnim* CurrAnim = nullptr;
    float CurrAnimPer = 0;

    float DrawX = 0, DrawY = 0, DrawRot = 0, DrawScaleX = 1, DrawScaleY = 1, DrawAngle = 0, DrawAlpha = 1;
    int Layer = 0;
    std::array<int, 4> polyX{}, polyY{};  // picture corners on screen, when computed
    bool hasRect = false;
    std::string name;
    bool isImageDisabled = false;
    int Line = 0;  // line of the part's block in its file, for reports

    std::vector<TAppVectorState> States;
    int CurrStateInd = 0;
    TAppVectorState CurrState;
    std::optional<TAppVectorState> PopState;

    // --- the pose ---
    // Selects state i (when this part has it) in this part and every part below.
    void SetCurrStateInd(int i);
    // Plays the animation of that exact name (letter case counts) at time fraction per in
    // this part and every part below; an unknown name clears the animation.
    void SetCurrAnim(std::string_view animName, float per);
    void SetCurrAnimInd(int i, float per);
    // No animation in this part and below; this part goes back to its pushed state.
    void SetCurrAnimClear();
    void PushCurrState() { PopState = CurrState; }
    void PopCurrState();
    const TAppVectorState* GetState(int i) const;

    // --- procedural additions to the loaded pose ---
    void AddSpecialAngle(float a) { CurrState.Angle = CurrState.LoadedAngle + a; }
    void AddSpecialRotation(float r) { CurrState.Rotation = CurrState.LoadedRotation + r; }
    void AddSpecialScale(float sx, float sy) {
        CurrState.ScaleX = CurrState.LoadedScaleX + sx;
        CurrState.ScaleY = CurrState.LoadedScaleY + sy;
    }

    // --- calculating ---
    // Applies the animation, then places this part and every part below (with the picture
    // corners when withRect).
    void Calculate(bool withRect);
    int GetWidth() const;
    int GetHeight() const;
    // The picture the working state shows, or null.
    const TAVOImage* CurrentPicture() const;

  protected:
    virtual void CountMyRotation();
    virtual void CountMyScale();
    virtual void CountMyPosition();
    virtual void CountMyAlpha();
    void CountCurrentState();
    void CountMyRect();

  private:
    void ClearAnimTree();
};

// The root part: owns the picture list, the animations and the draw order.
class TAppVectorObj : public TAppVector {
  public:
    TAppVectorObj() { Root = this; }

    std::vector<TAVOImage> gfx;
    std::vector<TAppVectorAnim> anims;
    std::vector<TAppVector*> AllVectors;  // every part, root included, by Layer
    int MyMinX = 0, MyMaxX = 0, MyMinY = 0, MyMaxY = 0;

    // The platform transform the root is drawn under, taken by the caller before
    // calculating (DrawVectorObject takes it from the current drawing state).
    float BaseRotation = 0, BaseScaleX = 1, BaseScaleY = 1, BaseAlpha = 1;
    // Drawn mirrored about the root's x: parts swap sides, turns reverse, and each picture
    // shows its mirror image (or is flipped when it has none).
    bool Mirrored = false;

    // The first part (depth first, root included) whose name matches in any letter case.
    TAppVector* GetVector(std::string_view partName) const;
    const TAppVectorAnim* GetAnim(std::string_view animName) const;
    int AnimIndex(std::string_view animName) const;

    // Lists every part and sorts them by Layer (stable, so file order breaks ties).
    void SortVectorsDraw();
    // Calculate, and with withRect the figure's bounds (stored into the current state).
    void CalculateObj(bool withRect);
    // Bounds over every part's picture corners: mode 0 measures the unturned, unscaled
    // figure and stores the size in the current state; mode 1 measures as drawn.
    void CountCorners(int mode);
    // Draws every part in layer order with the platform's drawing calls.
    void Draw();
    // Draws in state i and returns to the state selected before.
    void DrawState(int i);
    // Makes every picture's texture (mirror images too) now, not at the first draw that
    // shows it: for a figure about to come on screen.
    void WarmPictures();

  protected:
    // The root takes its turn, size and alpha from the Base values and keeps the position
    // its caller set.
    void CountMyRotation() override;
    void CountMyScale() override;
    void CountMyPosition() override {}
    void CountMyAlpha() override;
};

// Each part, root first, depth first in file order.
void ListVectors(TAppVector& part, std::vector<TAppVector*>& out);
