#pragma once
// Text widgets: a text wrapped to the widget's width in up to four looks (normal, over,
// pressed, inactive), the text button that switches between them, and a counter that
// counts toward a number one step at a time.

#include <array>
#include <string>

#include "ui/TFormatedText.h"
#include "ui/TGameUI.h"
#include "ui/TTextClass.h"

class TUIText : public TUIObject {
  public:
    TUIText();
    // Wraps the text for each look.
    void Init() override;
    // Look i becomes a copy of the class (a null class changes nothing).
    void SetClass(const TTextClassPtr& textClass, int i);
    void SetFont(std::shared_ptr<ImageFont> font, int i);
    void SetCol(const TRGB& color, int i);
    void SetOutline(const TRGB& color, int i);
    void SetShadow(const TDim& shadow, int i);
    void SetText(const std::string& text);
    void SetAlign(int a) { Align = a; }
    void OnDraw() override;
    void LoadTypeData(const TBlockFilePtr& block) override;

    std::array<TTextClassPtr, 4> Class;
    std::array<TFormatedText, 4> TextObject;
    std::string Text;
    std::array<int, 4> TxtHeight{};
    int Align = 0;   // 0 left, 1 centred, 2 right within w
    int vAlign = 1;  // 0 top, 1 centred, 2 bottom within h
    int adh = 0;

  protected:
    // Draws look i's text at the computed position, placed vertically by `valign`; wraps
    // it again first when the player changed the text size.
    void DrawLook(int i, int valign);

  private:
    unsigned sizeGeneration_ = 0;
};

class TUITextButton : public TUIText {
  public:
    TUITextButton() { isAvailableForClicking = 1; }
    void UpdateUI() override;
    void OnDraw() override;

    int CurrState = 0;  // 0 normal, 1 over, 2 pressed, 3 inactive
};

class TUICounter : public TUIText {
  public:
    void UpdateUI() override;
    void OnDraw() override;
    void SetDelayTime(int ms) { DelayTime = ms; }
    void SetValue(int v, bool immediately);

    int64_t NextValue = 0;
    int DelayTime = 20;  // ms between steps
    int Value = 0;
    int dValue = 0;
};

std::shared_ptr<TUIText> NewUIText(const std::string& text, float x, float y, int w, int h, TAppObj* parent,
                                   const TTextClassPtr& textClass, int gap = 0);
std::shared_ptr<TUITextButton> NewTextButton(const std::string& text, float x, float y, int w, int h,
                                             TAppObj* parent, const std::array<TTextClassPtr, 4>& classes);
std::shared_ptr<TUICounter> NewUICounter(int value, float x, float y, int w, int h, TAppObj* parent,
                                         const TTextClassPtr& textClass);
