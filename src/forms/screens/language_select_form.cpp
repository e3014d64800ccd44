/*
 * Draws a panel of language buttons in one or two columns and hands back the index that was
 * picked. Layout works out the panel and its cells from the number of languages and the screen;
 * Draw uses it both to place the touch areas and to paint the rows, so the two agree. Touches and
 * arrow keys move select_, the select key stores it in results_ and closes the form, and index_
 * keeps marking the language in force.
 */
#include "forms/screens/language_select_form.h"

#include <filesystem>

#include "core/config.h"
#include "core/geometry/size.h"
#include "core/log.h"
#include "core/text/jstring.h"
#include "core/time/jcalendar.h"
#include "forms/screens/library_window.h"
#include "graphics/morvolib.h"
#include "graphics/scopes.h"
#include "host/files.h"
#include "host/host.h"
#include "shell/canvas.h"
#include "text/language.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

using namespace library_window;

constexpr int MOST_IN_ONE_COLUMN = 6;
constexpr int ROWS_Y = 24;
constexpr int CELL_W = 150;
constexpr const char16_t* LABEL_WRITE_TEMPLATES = u"CSV出力";

// These two scripts are shown as pictures, since the font may lack them.
constexpr int IMG_LANGUAGE_NAMES = 16;
constexpr StringView THAI = u"ไทย", HINDI = u"हिन्दी", HINDI_SHORT = u"हिंदी";

void DrawLanguageTitle(Graphics& g, const String& title, const Rect& cell, int color) {
    if (title == THAI || title == HINDI) {
        const MatrixScope third(g, Matrix::Scale(0.333f, 0.333f));
        // 25.333334 is half the width of the 152-pixel picture at a third of its size, which
        // centres it on the cell.
        g.DrawImage(Morvolib::GetImg(IMG_LANGUAGE_NAMES), cell.X + cell.Width / 2 - 25.333334f, cell.Y + 7, 104,
                    title == THAI ? 210 : 252, 152, 42);
    } else {
        TextLayout::Draw(g, title, cell.X + 20, cell.Y + 4, cell.Width - 40, cell.Height - 8, color, 6,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    }
}

}  // namespace

// The panel's own measures, and where it stands on the screen.
struct LanguageSelectForm::Layout {
    // The rows are rounded up: 7 languages in two columns take (7 + 1) / 2 = 4 rows, so the panel
    // is 26 * 4 + 24 = 128 high and 2 * 150 + 2 = 302 wide.
    Layout(int count, bool twoColumns, Size screen) : columns(twoColumns ? 2 : 1), rowHeight(twoColumns ? 26 : 28) {
        width = columns * CELL_W + 2;
        height = rowHeight * ((count + columns - 1) / columns) + ROWS_Y;
        // Only a landscape screen narrower than 400 shrinks the whole panel; any other two-column
        // panel just gives up width to keep a MARGIN on either side.
        if (twoColumns && screen.Width < 400 && screen.Width > screen.Height) {
            scale = 0.75f;
        } else if (twoColumns) {
            width = std::min(width, screen.Width - 2 * MARGIN);
        }
        left = screen.Width / 2.0f - width / 2;
        top = screen.Height / 2.0f - height / 2;
        if (scale != 1) {
            // The shrunk panel keeps its corner a little way in from where the full one would stand.
            left += screen.Width / 2.0f * (1 - scale);
            top += screen.Height / 2.0f * (1 - scale);
        }
    }

    // In the panel's own units, before scale, left and top are applied. In a two-column panel 302
    // wide, index 3 lies at x 151, y 24 + 26 = 50, and is 150 by 26.
    Rect GetCell(int index) const {
        return {index % columns * (width / 2), ROWS_Y + index / columns * rowHeight, (width - 2) / columns, rowHeight};
    }

    int columns, rowHeight, width, height;
    float left, top, scale = 1;
};

LanguageSelectForm::LanguageSelectForm(const Array<String>& languages, int index)
    : LibraryFormBase(FORMID_LANGUAGESELECT),
      langs_(languages),
      index_(index),
      draw2rows_(languages.Size() > MOST_IN_ONE_COLUMN) {
    // DrawLanguageTitle knows only the longer spelling, so the short one would be drawn as text.
    std::ranges::replace(langs_, HINDI_SHORT, String(HINDI));
    select_ = index;
    if (Config::PRINT) Log::Info(Concat(u"langs_.Length = ", langs_.Size(), u"    draw2rows_[", draw2rows_, u"]"));
}

bool LanguageSelectForm::Init() {
    LibraryFormBase::Init();
    SetSoftLabel(Config::DEBUG && Config::ENGINE_EDITOR ? LABEL_WRITE_TEMPLATES : u"", LABEL_BACK);
    return true;
}

bool LanguageSelectForm::Update() {
    LibraryFormBase::Update();
    // Comes before the key check, so that a choice made in the same frame takes the moved
    // selection.
    MoveSelection();
    if (canvas_->CheckKeyPulse(KEY_SELECT)) {
        results_ = {.index = select_};
        Pop();
    } else if (IsPushSoftLabel(LABEL_WRITE_TEMPLATES)) {
        CreateLangPack();
    } else if (IsPushSoftLabel(LABEL_BACK)) {
        Pop();
    }
    return true;
}

void LanguageSelectForm::MoveSelection() {
    // Adding the size keeps the sum from going negative: with 8 languages, up from 1 in two
    // columns gives (1 + 8 - 2) mod 8 = 7, the foot of the same column.
    const auto moves = [this](int key, int step) {
        const bool pressed = canvas_->CheckKeyRepeat(key);
        if (pressed) select_ = Mod(select_ + langs_.Size() + step, langs_.Size());
        return pressed;
    };
    // In two columns the first key found pressed wins, and the rest are not asked in that frame.
    if (!draw2rows_) {
        moves(KEY_UP, -1);
        moves(KEY_DOWN, 1);
    } else if (!moves(KEY_UP, -2) && !moves(KEY_DOWN, 2) && !moves(KEY_LEFT, -1)) {
        moves(KEY_RIGHT, 1);
    }
}

void LanguageSelectForm::Draw(Graphics& g) {
    const OriginScope absolute(g, 0, 0, false);
    const Size screen(ToLogical(g.GetRenderRect().Width), ToLogical(g.GetRenderRect().Height));
    g.FillRect(0, 0, screen.Width, screen.Height, LIGHT_SHADE_COLOR);

    const Layout layout(langs_.Size(), draw2rows_, screen);
    for (int i = 0; i < langs_.Size(); i++) {
        // The touch areas do not go through the scaling set up below, so the cells are scaled and
        // shifted by hand here.
        const Rect cell = layout.GetCell(i);
        AddTouch(ID_DLGCMD, ToInt(layout.left + cell.X * layout.scale), ToInt(layout.top + cell.Y * layout.scale),
                 ToInt(cell.Width * layout.scale), ToInt(cell.Height * layout.scale), VALUE_SELECT + i);
    }

    const MatrixScope scaled(g, Matrix::Scale(layout.scale, layout.scale));
    g.BeginLocalCoordinationAt(layout.left, layout.top);
    const ScopeExit endLocal([&] { g.EndLocalCoordination(); });
    DrawWindow(g, {0, 0, layout.width, layout.height}, Concat(u"Select Language(", langs_.Size(), u")"));

    // The Hindi face has none of the other scripts.
    Font::FONT_CANCEL = Language::GetLanguageCode() == u"hi";
    // FONT_CANCEL is static, so without this it would stay set for whatever is drawn after this
    // form.
    const ScopeExit restoreFace([] { Font::FONT_CANCEL = false; });
    for (int i = 0; i < langs_.Size(); i++) DrawRow(g, layout, i);
}

void LanguageSelectForm::DrawRow(Graphics& g, const Layout& layout, int index) const {
    const Rect cell = layout.GetCell(index);
    const bool selected = index == select_;
    Seb& window = *Morvolib::GetWindow();
    if (index == index_)
        window.DrawHorizontalLayer(g, cell.X + 14, cell.Y + 4, cell.Width - 28, FRAME_MARKED_BUTTON, 0);
    if (index != index_)
        window.DrawHorizontalLayer(g, cell.X + 16, cell.Y + 6, cell.Width - 32,
                                   selected ? FRAME_SELECTED_BUTTON : FRAME_BUTTON, 0);
    if (selected) window.DrawHorizontalLayer(g, cell.X + 16, cell.Y + 6, cell.Width - 32, FRAME_SELECTED_BUTTON, 0);
    DrawLanguageTitle(g, langs_[index], cell, selected ? SELECTED_COLOR : TEXT_COLOR);
}

void LanguageSelectForm::CreateLangPack() const {
    // The languages that are translated from the Japanese, each with its file suffix.
    static const std::map<String, String> SUFFIXES = {
        {u"日本語", u"_ja"}, {u"中文(简体)", u"_SC"}, {u"中文(繁體)", u"_TC"}, {u"한국어", u"_ko"}};
    // Goes by index_, the language in force, and not by the highlighted select_.
    const auto suffix = SUFFIXES.find(langs_[index_]);
    const bool fromJapanese = suffix != SUFFIXES.end();
    const JCalendar today = JCalendar::GetInstance();
    Language::Template made = Language::MakeLangPackTemplate(
        fromJapanese, today.Get(JCalendar::YEAR) * 100 + today.Get(JCalendar::MONTH), true);
    // Done before GetFiles is called, so that for 中文(简体) the name already carries _SC in place of
    // _ja.
    if (fromJapanese) made.file = scan::ReplaceAll(made.file, u"_ja", suffix->second);

    // Beside the project that the editor runs in, two levels above its working folder.
    const String folder = std::filesystem::current_path().u16string() + u"/../../Localize/";
    host::Files& files = host::Get().GetFiles();
    files.CreateFolder(folder);
    host::Get().GetPlugin().OpenFolder(folder);
    Log::Info(Concat(u"outputCSV[", folder, u"]"));
    for (const auto& [name, text] : made.GetFiles())
        files.Write(folder + name, StringEx::GetBytes(scan::ReplaceAll(text, u"\n", u"\r\n")));
}

}  // namespace morvo
