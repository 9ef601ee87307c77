/*
 * Text widgets hold four style classes and four laid-out texts, one per look; a button picks the
 * look from its state. Init lays the text out in each class's font and records the text-size
 * generation, and DrawLook re-runs Init when that generation has changed before it aligns and
 * draws one look. Setters that change the font or the text re-run Init, while colour setters
 * change the copied class in place.
 */
#include "ui/TUIText.h"

#include <cctype>

#include "core/GameClock.h"
#include "ui/ClassManager.h"

TUIText::TUIText() {
    // Each slot starts with its own empty class, so the setters can write to Class[i] directly.
    auto empty = NewTextClassArray(4);
    for (int i = 0; i < 4; ++i) Class[static_cast<size_t>(i)] = empty[static_cast<size_t>(i)];
}

void TUIText::Init() {
    // Reading texts take the size the player chose (their classes are copies of the file's).
    sizeGeneration_ = TextSizeGeneration();
    for (auto& c : Class)
        if (c) c->UseSize(LargeTextInUse());
    for (size_t i = 0; i < 4; ++i) {
        // All four looks lay out the same text at width w with gap adh; only the font differs.
        TextObject[i] = FormatText(Text, Class[i] ? Class[i]->Font : nullptr, w, adh);
        TxtHeight[i] = TextObject[i].Height;
    }
}

void TUIText::SetClass(const TTextClassPtr& textClass, int i) {
    if (!textClass || i < 0 || i > 3) return;
    // The slot gets a copy, so later colour setters change only this widget. A null class or a
    // slot outside 0..3 leaves the slot as it is.
    Class[static_cast<size_t>(i)] = textClass->Copy();
}

void TUIText::SetFont(std::shared_ptr<ImageFont> font, int i) {
    if (i < 0 || i > 3) return;
    Class[static_cast<size_t>(i)]->Font = std::move(font);
    Init();
}

void TUIText::SetCol(const TRGB& color, int i) {
    if (i >= 0 && i <= 3) Class[static_cast<size_t>(i)]->Color = color;
}

void TUIText::SetOutline(const TRGB& color, int i) {
    if (i >= 0 && i <= 3) Class[static_cast<size_t>(i)]->Outline = color;
}

void TUIText::SetShadow(const TDim& shadow, int i) {
    if (i >= 0 && i <= 3) Class[static_cast<size_t>(i)]->Shadow = shadow;
}

void TUIText::SetText(const std::string& text) {
    Text = text;
    Init();
}

void TUIText::DrawLook(int i, int valign) {
    if (sizeGeneration_ != TextSizeGeneration()) Init();
    auto& text = TextObject[static_cast<size_t>(i)];
    const int px = static_cast<int>(x);
    float py = y;
    switch (valign) {
        case 0:
            break;
        case 1:
            // Vertical placement always uses look 0's height. Example: h 31 and height 20: 31/2 is
            // 15 in whole numbers, so the text starts 5 below y. A valign outside 0..2 draws
            // nothing.
            py = y + static_cast<float>(h / 2) - TxtHeight[0] * 0.5f;
            break;
        case 2:
            py = y + static_cast<float>(h - TxtHeight[0]);
            break;
        default:
            return;
    }
    text.DrawWithTextClass(px, static_cast<int>(py), Class[static_cast<size_t>(i)], Align);
}

void TUIText::OnDraw() {
    DrawLook(0, vAlign);
}

void TUIText::LoadTypeData(const TBlockFilePtr& block) {
    if (HasPath(block, "Align")) Align = ReadInt(block, "Align");
    if (HasPath(block, "vAlign")) vAlign = ReadInt(block, "vAlign");
    const std::string line = ReadString(block, "Line");
    bool numeric = !line.empty();
    // Line is a screen text number only when it is all digits. With no root screen, or with the
    // number 0, the digits themselves become the text.
    for (char c : line) numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
    const int n = numeric ? ReadInt(block, "Line") : 0;
    const TAppObj* root = RootScreenObject();
    Text = (n != 0 && root) ? root->ScreenText(n) : line;
    for (int i = 0; i < 4; ++i) {
        TTextClassPtr c = GetTextClass(ReadString(block, "Class", i));
        // A look with no class in the file reuses look 0's class: the one just copied, or the
        // initial empty one.
        if (!c && i > 0) c = Class[0];
        if (c) Class[static_cast<size_t>(i)] = c->Copy();
    }
    Init();
}

void TUITextButton::UpdateUI() {
    if (!isActivated)
        CurrState = 3;
    else if (isPressed || isHolded)
        CurrState = 2;
    else if (isOver)
        CurrState = 1;
    else
        CurrState = 0;
}

void TUITextButton::OnDraw() {
    // A look whose layout has no lines falls back to look 0.
    const int look = TextObject[static_cast<size_t>(CurrState)].lines > 0 ? CurrState : 0;
    DrawLook(look, 1);
}

void TUICounter::SetValue(int v, bool immediately) {
    dValue = v;
    if (immediately) Value = v;
    // Without immediately only the target changes, and the text shows the old Value until UpdateUI
    // steps it.
    SetText(std::to_string(Value));
}

void TUICounter::UpdateUI() {
    // Value steps by one toward dValue at most once per DelayTime, so going from 10 to 13 shows
    // 11, 12 and 13 on three later steps.
    if (Value == dValue || GameTimeNow() <= NextValue) return;
    NextValue = GameTimeNow() + DelayTime;
    Value += Value < dValue ? 1 : -1;
    SetText(std::to_string(Value));
}

void TUICounter::OnDraw() {
    DrawLook(0, 1);
}

std::shared_ptr<TUIText> NewUIText(const std::string& text, float x, float y, int w, int h, TAppObj* parent,
                                   const TTextClassPtr& textClass, int gap) {
    auto t = std::make_shared<TUIText>();
    t->Text = text;
    t->SetXY(x, y);
    t->StandardX = x;
    t->StandardY = y;
    t->w = w;
    t->h = h;
    t->adh = gap;
    t->SetClass(textClass, 0);
    if (parent) parent->AddObject(t);
    t->Init();
    return t;
}

std::shared_ptr<TUITextButton> NewTextButton(const std::string& text, float x, float y, int w, int h,
                                             TAppObj* parent, const std::array<TTextClassPtr, 4>& classes) {
    auto b = std::make_shared<TUITextButton>();
    b->Text = text;
    b->SetXY(x, y);
    b->StandardX = x;
    b->StandardY = y;
    b->w = w;
    b->h = h;
    b->Align = 1;
    for (int i = 0; i < 4; ++i) b->SetClass(classes[static_cast<size_t>(i)], i);
    if (parent) parent->AddObject(b);
    b->Init();
    return b;
}

std::shared_ptr<TUICounter> NewUICounter(int value, float x, float y, int w, int h, TAppObj* parent,
                                         const TTextClassPtr& textClass) {
    auto c = std::make_shared<TUICounter>();
    c->Text = std::to_string(value);
    c->SetXY(x, y);
    c->StandardX = x;
    c->StandardY = y;
    c->w = w;
    c->h = h;
    c->SetClass(textClass, 0);
    if (parent) parent->AddObject(c);
    c->Init();
    // Coming after Init, this makes Value start at value without counting.
    c->SetValue(value, true);
    return c;
}
