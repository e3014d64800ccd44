#pragma once

#include <optional>

#include "core/base.h"

namespace morvo {

// Corrects one text draw for the languages other than Japanese. Written as "font,x,y,anchor", where x and y may begin
// with one of + - * /: "10,,+2" is font size 10, two pixels lower. A small value; TextFormat{} means "no format".
class TextFormat {
public:
    enum class Operation { Set, Add, Subtract, Multiply, Divide };

    struct Rule {
        Operation operation;
        int tenths;
    };

    TextFormat() = default;
    explicit TextFormat(StringView format) { Init(format); }
    static TextFormat Create(StringView format) { return TextFormat(format); }

    void Init(StringView format);
    bool IsEmpty() const { return font_ == -1 && !x_ && !y_ && anchor_ == -1; }

    int GetFont() const { return font_; }
    float GetX(float x) const { return GetXY(x, x_); }
    float GetY(float y) const { return GetXY(y, y_); }
    int GetAnchor(int anchor) const;
    static float GetXY(float basis, const std::optional<Rule>& rule);

    int font_ = -1;  // -1 keeps the current font
    std::optional<Rule> x_;
    std::optional<Rule> y_;
    int anchor_ = -1;  // -1 keeps the anchor
};

}  // namespace morvo
