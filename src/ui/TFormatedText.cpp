/*
 * Wraps text into lines and draws them. FormatText measures words in the given font at scale 1,
 * joins them greedily up to the width and fills in lines, OneHeight, Width and Height. Each draw
 * walks texts from the top, moving down by OneHeight per line. Draw and DrawOutLined make the
 * measuring font current themselves. FormatText also leaves its font current.
 */
#include "ui/TFormatedText.h"

#include "datafiles/TextSplit.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"

void TFormatedText::DrawWithTextClass(int x, int y, const TTextClassPtr& textClass, int align) {
    SetTextClass(textClass);
    for (const std::string& line : texts) {
        // The alignment test is inside the loop, so an unknown align still moves y down for every
        // line.
        if (align >= 0 && align <= 2) {
            const int lineWidth = ClassTextWidth(line);
            int lineX = x;
            if (align == 1)
                lineX = static_cast<int>(static_cast<float>(x) + Width * 0.5f - (lineWidth / 2));
            else if (align == 2)
                lineX = x + Width - lineWidth;
            DrawClassText(line, static_cast<float>(lineX), static_cast<float>(y));
        }
        y += OneHeight;
    }
}

void TFormatedText::Draw(int x, int y, bool centred) {
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetImageFont(font);
    for (const std::string& line : texts) {
        const int lineX = centred ? x + Width / 2 - Graphics::TextWidth(line) / 2 : x;
        Graphics::DrawText(line, static_cast<float>(lineX), static_cast<float>(y));
        y += OneHeight;
    }
}

void TFormatedText::DrawOutLined(int x, int y, int r, int g, int b) {
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetImageFont(font);
    // The top is remembered so that the coloured pass starts on the same line as the outline pass.
    pomY = y;
    Graphics::SetColor(0, 0, 0);
    for (const std::string& line : texts) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        Graphics::DrawText(line, fx - 1, fy - 1);
        Graphics::DrawText(line, fx - 1, fy + 1);
        Graphics::DrawText(line, fx + 1, fy - 1);
        Graphics::DrawText(line, fx + 1, fy + 1);
        y += OneHeight;
    }
    y = pomY;
    // The caller's colour is left at (r, g, b) afterwards, not restored.
    Graphics::SetColor(r, g, b);
    for (const std::string& line : texts) {
        Graphics::DrawText(line, static_cast<float>(x), static_cast<float>(y));
        y += OneHeight;
    }
}

int TFormatedText::CountHeight() {
    // This uses lines rather than texts.size(), so lines must be set first; FormatText sets it
    // just before the call.
    Height = lines * OneHeight;
    return Height;
}

TFormatedText FormatText(std::string_view text, std::shared_ptr<ImageFont> font, int width, int gap) {
    TFormatedText out;
    const std::vector<std::string> words = SplitChar(text, ' ');
    // With no words, the one line keeps no font, OneHeight and Width stay 0, and Height stays 0
    // because CountHeight is not called.
    if (words.empty()) {
        out.texts = {std::string(text)};
        out.lines = 1;
        return out;
    }
    Graphics::SetScale(1, 1);
    Graphics::SetImageFont(font);
    // For example, a font 16 high with gap 4 gives OneHeight 20, and three lines then give Height
    // 60.
    out.OneHeight = Graphics::TextHeight() + gap;
    out.font = std::move(font);
    out.Width = width;

    // The first word always opens line one, however wide it is.
    std::string current = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
        std::string joined = current + " " + words[i];
        // For example, at width 100, if "aa bb" measures 90 and "aa bb cc" measures 120, then "aa
        // bb" becomes a line and "cc" starts the next one.
        if (Graphics::TextWidth(joined) > width) {
            out.texts.push_back(std::move(current));
            current = words[i];
        } else {
            current = std::move(joined);
        }
    }
    out.texts.push_back(std::move(current));
    out.lines = static_cast<int>(out.texts.size());
    out.CountHeight();
    return out;
}
