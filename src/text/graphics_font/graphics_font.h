#pragma once

#include <map>

#include "core/vector.h"
#include "host/bitmap.h"

namespace morvo {

class Graphics;
class Image;

// Decorated texts that were rendered once, at twice their size, and ship as a picture for each language.
// UI thread only.
class GraphicsFont {
public:
    using Colors = Array<host::Color>;
    static constexpr host::Color CLEAR{0, 0, 0, 0};
    // The scale of the screen that the editor's tool renders at, which it needs exactly.
    static constexpr int TOOL_SCALE = 2;

    // The description of one text.
    struct Data {
        Data();
        // `text` is translated, and `file` loses its extension.
        Data(const String& file, const String& text, int fontSize, int wideSize, Colors fontColors,
             Array<int> fontColorEasing, host::Color shadowColor, Colors outlineColors);
        // With colours as ARGB.
        Data(const String& file, const String& text, int fontSize, int wideSize, const Array<int>& fontColors,
             Array<int> fontColorEasing, int shadowColor, const Array<int>& outlineColors);
        // With colours as GetColor reads them, "|" between those of a list.
        Data(const String& file, const String& text, int fontSize, int wideSize, StringView fontColors,
             StringView fontColorEasing, StringView shadowColor, StringView outlineColors);

        // Tells whether a picture was made from this description.
        int GetHashCode() const;

        String File;
        String Text;
        int FontSize = 12;
        int WideSize = 0;                 // pixels by which the strokes are widened
        Colors FontColors{{0, 0, 0, 1}};  // one, or a gradient of two or three from the top
        Array<int> FontColorEasing;       // for each stretch of the gradient
        Colors OutlineColors;             // the outer one first
        host::Color ShadowColor = CLEAR;

        Ref<Image> image_;
        String langCode_;
        int hashCode_ = 0;  // as stored beside the picture
    };

    // At half size, or less to fit `widthMax` (-1: no limit). False when there is no such picture.
    static bool Draw(Graphics& g, const String& file, float x, float y, int widthMax, int anchor);
    // Null when there is no picture in the current language, or one with another hash than a given one.
    static Ref<Data> Search(const String& file, int hashCode = 0);
    // In the editor: has the tool make the picture, unless it is up to date.
    static void Create(const Ref<Data>& data, bool enforce);

    // Lets go of the pictures found or made so far, whose images the application has disposed of.
    static void ForgetPictures();

    static String GetFolder();
    // "red, green, blue" and perhaps alpha, each up to 255. The empty text is clear.
    static host::Color GetColor(StringView text);
    static Array<int> GetInts(StringView text);

    // The texts that wait for the editor's tool to render them.
    static inline Vector<Ref<Data>> taskList_;

private:
    static inline std::map<String, Ref<Data>> renderData_;
};

}  // namespace morvo
