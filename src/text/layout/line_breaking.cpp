// Turns a translated text into positioned blocks: markup, line breaks, word wrap, alignment and pages.

#include "core/profiler.h"
#include "graphics/graphics.h"
#include "text/kept_names.h"
#include "text/language.h"
#include "text/layout/inline_picture.h"
#include "text/layout/markup.h"
#include "text/layout/phrase_places.h"
#include "text/line_break_marks.h"
#include "text/scan.h"
#include "text/text_layout.h"

namespace morvo {
namespace {

constexpr int BUTTON_PADDING = 2;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool IsHiragana(char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; }

// A letter or digit of a word in a Latin script, which a name found inside a longer word is no name beside.
bool IsLatinLetter(char16_t c) {
    const bool ascii = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    return ascii || (c >= u'À' && c <= u'ɏ' && c != u'×' && c != u'÷');
}

bool StartsWithAny(StringView text, std::initializer_list<StringView> prefixes) {
    return std::ranges::any_of(prefixes, [text](StringView prefix) { return text.starts_with(prefix); });
}

bool HasVisibleText(StringView text) {
    const String bare = scan::RewriteTags(text, [](StringView) { return String(); });
    return !scan::Trim(bare).empty();
}

// Where a span of `size` starts within `room` so that it is centred (`share` 0.5) or ends with it (1).
float Align(float room, float size, float share) { return ((room == TextLayout::UNBOUNDED ? 0 : room) - size) * share; }

// At most this many items of a full line go down with a closing mark that may not begin the next one, and this many
// more to give a paragraph's last line its letters.
constexpr int MAX_CARRIED = 2;
// A paragraph's last line holds at least this many characters or pictures besides its closing marks, where the line
// before can give them up.
constexpr int LAST_LINE_LETTERS = 2;

// A character or picture placed on the line being laid out: enough to take it off again.
struct PlacedItem {
    std::size_t at;      // where it begins in the text, after the tags before it
    int block;           // the block it went into
    std::size_t offset;  // its place in that block's text
    float blockWidth;    // the block's width before it
    float x;             // the pen before it
    char16_t mark;       // the character, or 0 for a picture
};

// How a line chooses where to break, from the firmest way down to where the box fills. Lines of words break between
// words in every way but the first.
enum class Breaking {
    // Between phrases or words, keeping names and titles whole where they fit on a line.
    KeepingNames,
    Phrases,
    // Between letters, the marks' rules aside.
    Letters,
};

}  // namespace

class TextLayout::Builder {
public:
    Builder(const TextLayout& layout, const Font& font, String text, Breaking breaking)
        : layout_(layout),
          baseFont_(font),
          text_(std::move(text)),
          breaking_(breaking),
          dropsSpaces_(!Language::IsJapaneseStyleTextLayout()),
          keepsMarksOffEdges_(!dropsSpaces_),
          wrapsWords_(dropsSpaces_ && layout.multiLine_ && HasWidth() && scan::Contains(text_, u' ')),
          markLimit_(Language::GetLanguageCode() == u"hi" ? 0x80 : 0xFF),
          anchor_(layout.anchor_),
          lineHeight_(font.GetHeight()) {
        pen_.font_ = Font::Derive(font);
        pen_.font_.AdjustFontSize(layout.scaleRatio_);
        pen_.color_ = layout.color_;
    }

    Array<TextBlock> Build() {
        while (at_ < text_.size()) {
            if (text_[at_] != u'<' || !ReadTag()) ReadCharacter();
        }
        if (lineStart_ < blocks_.Size()) {
            AlignLine();
            y_ += lineHeight_;
        }
        AlignVertically();
        return std::move(blocks_);
    }

    float GetTextWidth() const { return textWidth_; }
    // The height of the lines, before they are aligned in the box.
    float GetHeight() const { return y_; }
    bool HasUsedPhrases() const { return phrases_.has_value() && breaking_ != Breaking::Letters; }
    // Whether a name or a title was kept whole, so that the phrases alone could break the lines elsewhere.
    bool HasKeptNames() const { return phrases_.has_value() && phrases_->keepsAny; }
    // Whether a line ended before a name of words, so that plain words would break the lines elsewhere.
    bool HasCarriedNames() const { return hasCarriedNames_; }

private:
    bool HasWidth() const { return layout_.width_ != UNBOUNDED; }
    float Measure(StringView run) const { return pen_.font_.MeasureRun(run); }
    StringView Slice(std::size_t from, std::size_t length) const { return StringView(text_).substr(from, length); }
    TextBlock& LastBlock() { return blocks_[blocks_.Size() - 1]; }

    // False when the "<" is an ordinary character.
    bool ReadTag() {
        const std::size_t close = text_.find(u'>', at_);
        if (close == scan::NOT_FOUND) return false;
        if (close + 1 - at_ > MarkupTag::MAX_LENGTH) {
            at_++;
            return true;
        }
        const auto tag = MarkupTag::Parse(Slice(at_, close + 1 - at_));
        if (!tag) return false;
        const std::size_t start = std::exchange(at_, close + 1);
        isRunOpen_ = false;
        Apply(*tag, start);
        return true;
    }

    void Apply(const MarkupTag& tag, std::size_t start) {
        using enum MarkupTag::Kind;
        switch (tag.kind) {
            case Color: pen_.color_ = tag.GetColor(); break;
            case EndColor: pen_.color_ = layout_.color_; break;
            case Size: SetSize(tag.GetNumber(), true); break;
            case EndSize: SetSize(baseFont_.size_, baseFont_.usePreset_); break;
            case Style: pen_.font_.SetStyle(tag.GetNumber()); break;
            case EndStyle: pen_.font_.SetStyle(baseFont_.style_); break;
            case Blink: pen_.blink_ = tag.GetNumber(); break;
            case EndBlink: pen_.blink_ = 0; break;
            case EndOutline: pen_.isBold_ = false; break;
            case PageBreak: isPageEnding_ = true; break;
            case Pictograph:
            case Button: PlacePicture(tag, start); break;
            case Outline:
                pen_.isBold_ = true;
                pen_.borderColor_ = tag.GetColor();
                break;
            case Position:
                anchor_ = tag.GetAnchor(anchor_);
                y_ = 0;
                break;
        }
    }

    void SetSize(int size, bool usePreset) {
        // Texts come from language packs too, and a glyph is rendered at the size asked for.
        constexpr int LARGEST_SIZE = 256;
        pen_.font_.SetSize(std::clamp(size, 0, LARGEST_SIZE), usePreset);
        lineHeight_ = std::max(lineHeight_, pen_.font_.GetHeight());
    }

    void PlacePicture(const MarkupTag& tag, std::size_t start) {
        TextBlock block = pen_;
        block.isButton_ = tag.kind == MarkupTag::Kind::Button;
        block.isPictograph_ = !block.isButton_;
        block.pictographParam_ = tag.GetValues();
        block.width_ = block.isButton_ ? pen_.font_.GetHeight() + BUTTON_PADDING
                                       : InlinePicture(block.pictographParam_, pen_.font_).GetAdvance();
        if (WrapsBeforeWord(start, at_, block.width_)) {
            BreakLine();
        } else if (Overflows(block.width_) && BreakFullLine(0, start)) {
            return;
        }
        Remember({start, blocks_.Size(), 0, 0, x_, 0});
        MovePen(block.width_);
        blocks_.Add(std::move(block));
    }

    void ReadCharacter() {
        const std::size_t start = at_;
        if (const std::size_t marks = CountJoinedMarks(); marks > 0) {
            at_ += marks;
            OpenRun().text_ += Slice(start, marks);
            return;
        }
        const StringView character = Slice(start, IsHighSurrogate(text_[start]) ? 2 : 1);
        at_ += character.size();
        const bool isSpace = character == u" ";
        const bool startsLateWord = !isSpace && WrapsBeforeWord(start, start, 0);
        mayStartWord_ |= isSpace;
        if (character == u"\n") {
            for (std::size_t kept = CountParticlesKeptUp(); kept > 0; kept--) ReadCharacter();
            return BreakLine();
        }

        float advance = character == u"\r" ? 0 : GetAdvance(character);
        if (startsLateWord) {
            if (CarryNameDown(start)) return;
            BreakLine();
            if (isSpace && dropsSpaces_) return;
        } else if (Overflows(advance) && !Hangs(character, advance)) {
            // A space that overflows ends its line before the word after it.
            if (isSpace && dropsSpaces_ && CarryNameDown(at_)) return;
            if (BreakFullLine(character[0], start)) return;
            if (isSpace && dropsSpaces_) return;
        }
        if (advance <= 0) return;
        // A character that starts a run adds its own width to it.
        if (!isRunOpen_) advance = Measure(character);
        TextBlock& run = OpenRun();
        Remember({start, blocks_.Size() - 1, run.text_.size(), run.width_, x_, character[0]});
        run.text_ += character;
        run.width_ += advance;
        MovePen(advance);
    }

    // Lines of words: names kept whole

    // Where the word at `start`, which would begin the next line, lies inside a name of the game's after its first
    // word, as Ran does in "Jungle Ran", the line ends before the name instead, and true is returned, where the name
    // fits on a line of its own and the line keeps a word of its own.
    bool CarryNameDown(std::size_t start) {
        if (breaking_ != Breaking::KeepingNames || !wrapsWords_) return false;
        for (const KeptNames::Span& name : GetNamesOfWords()) {
            const std::size_t nameStart = name.start;
            const std::size_t nameEnd = nameStart + name.length;
            if (start <= nameStart || start >= nameEnd) continue;
            const std::size_t from = FindWordStart(nameStart);
            int carried = 0;
            while (carried < placed_.Size() && placed_[placed_.Size() - carried - 1].at >= from) carried++;
            const bool keepsAWord = std::any_of(placed_.begin(), placed_.end() - carried,
                                                [](const PlacedItem& item) { return item.mark != u' '; });
            // A shorter name that it holds may still go down whole, as a title's part after its colon does.
            if (carried == 0 || !keepsAWord || !FitsALine(from, FindWordEnd(nameEnd))) continue;
            hasCarriedNames_ = true;
            CarryDown(carried);
            mayStartWord_ = true;
            return true;
        }
        return false;
    }

    // The names of the game's in the text that hold a space and stand as words of their own, and the titles in
    // quotation marks, found at the first line that a word goes down to.
    const Array<KeptNames::Span>& GetNamesOfWords() {
        if (namesOfWords_) return *namesOfWords_;
        namesOfWords_.emplace();
        for (const KeptNames::Span& name : KeptNames::Get().FindNames(text_)) {
            const std::size_t start = name.start;
            const std::size_t end = start + name.length;
            if (name.start < 0 || name.length < 3 || end > text_.size()) continue;
            if (!scan::Contains(Slice(start, name.length), u' ')) continue;
            if ((start > 0 && IsLatinLetter(text_[start - 1])) || (end < text_.size() && IsLatinLetter(text_[end])))
                continue;
            namesOfWords_->Add(name);
        }
        AddQuotedTitles(*namesOfWords_);
        for (const KeptNames::Span& term : FindColouredTerms(text_)) {
            if (scan::Contains(Slice(term.start, term.length), u' ')) namesOfWords_->Add(term);
        }
        return *namesOfWords_;
    }

    // A title stands in quotation marks, "Oops! Puns" or “Oops! Puns”, on one line of the text: from its opening mark
    // to its closing one. A title too long for a line parts at its colon, where the words after it, to its closing
    // mark, fit a line: "What's Cooking: / Comfort Food", not "What's Cooking: Comfort / Food". A quotation without
    // one parts as other words do.
    void AddQuotedTitles(Array<KeptNames::Span>& spans) const {
        const int first = spans.Size();
        AddQuotations(spans);
        const int quotations = spans.Size();
        for (int i = first; i < quotations; i++) {
            const KeptNames::Span title = spans[i];
            const std::size_t colon = Slice(title.start, title.length).rfind(u": ");
            if (colon == scan::NOT_FOUND) continue;
            const int rest = title.start + static_cast<int>(colon) + 2;
            const int length = title.start + title.length - rest;
            if (scan::Contains(Slice(rest, length), u' ')) spans.Add({rest, length});
        }
    }

    void AddQuotations(Array<KeptNames::Span>& spans) const {
        std::optional<std::size_t> straight, curly;
        for (std::size_t at = 0; at < text_.size(); at++) {
            const char16_t c = text_[at];
            if (c == u'\n') straight = curly = std::nullopt;
            std::optional<std::size_t> closed;
            if (c == u'"') {
                if (straight) {
                    closed = std::exchange(straight, std::nullopt);
                } else {
                    straight = at;
                }
            } else if (c == u'“') {
                curly = at;
            } else if (c == u'”' && curly) {
                closed = std::exchange(curly, std::nullopt);
            }
            if (closed && scan::Contains(Slice(*closed, at - *closed), u' ')) {
                spans.Add({static_cast<int>(*closed), static_cast<int>(at + 1 - *closed)});
            }
        }
    }

    std::size_t FindWordStart(std::size_t at) const {
        while (at > 0 && text_[at - 1] != u' ' && text_[at - 1] != u'\n') at--;
        return at;
    }

    std::size_t FindWordEnd(std::size_t at) const {
        while (at < text_.size() && text_[at] != u' ' && text_[at] != u'\n') at++;
        return at;
    }

    // Whether the words from `from` to `end` go down on a line of their own, each judged as word wrap judges it.
    bool FitsALine(std::size_t from, std::size_t end) const {
        for (std::size_t word = from; word < end; word = FindWordEnd(word) + 1) {
            if (MeasurePhrase(from, word) + MeasureWord(word, 0) > layout_.width_) return false;
        }
        return true;
    }

    // Japanese lines: the marks that may not begin or end one

    // The particle after a line feed, at most two characters as には, that the words before the line feed keep on
    // their line where the line has room for it: 『まちかど食堂』 and が手に入りました, with the line feed written
    // between them so that a long name has a line of its own, read as 『まちかど食堂』が and 手に入りました, and so do
    // a name without brackets and の放送, whatever the name ends in (ご近所を語ろう, ダジャレでポン!). A particle's
    // character that a hiragana or a comma follows begins a word instead, as できる and でも、 do, and so does one
    // after a full stop, or two after a question or an exclamation (では本番).
    std::size_t CountParticlesKeptUp() const {
        constexpr std::size_t MAX_PARTICLE = 2;
        if (!keepsMarksOffEdges_ || placed_.IsEmpty()) return 0;
        const char16_t ends = placed_[placed_.Size() - 1].mark;
        if (ends == 0 || line_break_marks::KindOf(ends) == line_break_marks::MarkKind::Stop) return 0;
        std::size_t count = 0;
        while (count < MAX_PARTICLE && at_ + count < text_.size() && line_break_marks::IsParticle(text_[at_ + count]))
            count++;
        if (count == 0 || Overflows(Measure(Slice(at_, count)))) return 0;
        if (line_break_marks::IsClosingBracket(ends)) return count;
        if (count > 1 && line_break_marks::EndsSentence(ends)) return 0;
        const char16_t after = at_ + count < text_.size() ? text_[at_ + count] : u'\n';
        if (IsHiragana(after) || line_break_marks::KindOf(after) == line_break_marks::MarkKind::Stop) return 0;
        return count;
    }

    // Whether a full stop, comma or closing bracket that runs past the box may stay on its line, where its ink fits
    // in the room that the box's owner leaves beside it: a full stop inks only the left of its cell. One mark hangs,
    // and only from a line that holds more than closing marks.
    bool Hangs(StringView character, float advance) {
        const char16_t mark = character[0];
        if (!keepsMarksOffEdges_ || layout_.hangingRoom_ <= 0 || !line_break_marks::IsHanging(mark) || hang_ > 0 ||
            !hasLetters_) {
            return false;
        }
        if (x_ + pen_.font_.MeasureInkRight(character) > layout_.width_ + layout_.hangingRoom_) return false;
        hang_ = x_ + advance - layout_.width_;
        return true;
    }

    // Ends a line that `next`, at `from`, overflows. A Japanese line ends between two phrases where the phrase that
    // would be torn fits a line of its own, and otherwise between letters: there the last few items of the line go
    // down with `next` where that keeps a closing mark off the next line's start and an opening one off this line's
    // end, keeps a particle on the line of the closing bracket before it (「…声』」 and 「の」 go down together as
    // 「声』の」), keeps an ellipsis of two whole, or keeps the paragraph's last line from holding a single character
    // besides its marks, as 「す。」. Then the walk goes back to read them again, and the result is true. Otherwise the
    // line ends before `next`.
    bool BreakFullLine(char16_t next, std::size_t from) {
        int carried = 0;
        if (keepsMarksOffEdges_) {
            carried = CountCarriedToPhrase(next, from, BreakPlace::Phrase);
            // Only a title's or a name's places are of the firmness between.
            const bool kept = HasKeptNames();
            if (carried < 0 && kept) carried = CountCarriedToPhrase(next, from, BreakPlace::TitlePhrase);
            if (carried < 0) carried = CountCarriedToPhrase(next, from, BreakPlace::DictionaryPhrase);
            if (carried < 0 && kept) carried = CountCarriedToPhrase(next, from, BreakPlace::InsideName);
            if (carried < 0) carried = CountCarriedByLetters(next, from);
        }
        if (carried == 0) {
            BreakLine();
            return false;
        }
        CarryDown(carried);
        return true;
    }

    // Takes the last `carried` items off the line, ends it, and goes back to read them again on the next one.
    void CarryDown(int carried) {
        const PlacedItem first = placed_[placed_.Size() - carried];
        TextBlock& block = blocks_[first.block];
        const TextBlock pen = block;
        if (first.offset == 0) {
            blocks_.Resize(first.block);
        } else {
            blocks_.Resize(first.block + 1);
            block.text_.resize(first.offset);
            block.width_ = first.blockWidth;
        }
        x_ = first.x;
        hang_ = std::max(0.0f, x_ - layout_.width_);
        textWidth_ = std::max(widestLine_, x_);
        at_ = first.at;
        BreakLine();
        // The pen that the first of them was placed with.
        pen_.font_ = pen.font_;
        pen_.color_ = pen.color_;
        pen_.blink_ = pen.blink_;
        pen_.borderColor_ = pen.borderColor_;
        pen_.isBold_ = pen.isBold_;
        lineHeight_ = pen_.font_.GetHeight();
    }

    // The mark of the item that is `fromEnd` items back from the line's end, the last being 1; `next` for 0.
    char16_t MarkBack(int fromEnd, char16_t next) const {
        return fromEnd == 0 ? next : placed_[placed_.Size() - fromEnd].mark;
    }

    // Where in the text the item `fromEnd` items back begins; `from` for 0.
    std::size_t PlaceBack(int fromEnd, std::size_t from) const {
        return fromEnd == 0 ? from : placed_[placed_.Size() - fromEnd].at;
    }

    // A break before the item `carried` items back (`next`, at `from`, for none) is good where it neither begins the
    // next line with a closing mark nor ends this one with an opening one, and parts neither a closing bracket from the
    // particle after it nor two ellipses.
    bool IsGoodBreak(int carried, char16_t next, std::size_t from) const {
        const char16_t starts = MarkBack(carried, next);
        const char16_t ends = MarkBack(carried + 1, next);
        return !line_break_marks::IsClosing(starts) && !line_break_marks::IsOpening(ends) &&
               !line_break_marks::BeginsBracketsParticle(ends, Slice(PlaceBack(carried, from), 2)) &&
               !(line_break_marks::IsTrailing(ends) && line_break_marks::IsTrailing(starts));
    }

    // The fewest items that go down with `next` so that the line ends where a phrase of at least `firmness` begins,
    // and that phrase fits a line; -1 where none does. The line keeps at least one item, and a paragraph's last line
    // its letters.
    int CountCarriedToPhrase(char16_t next, std::size_t from, BreakPlace firmness) {
        const Array<BreakPlace>& places = GetPhrases().places;
        const std::size_t phraseEnd = FindPhraseEnd(from, firmness);
        for (int carried = 0; carried < placed_.Size(); carried++) {
            const std::size_t at = PlaceBack(carried, from);
            if (places[static_cast<int>(at)] < firmness) continue;
            if (!IsGoodBreak(carried, next, from) || CountLettersLeft(at) < LAST_LINE_LETTERS) continue;
            return MeasurePhrase(at, phraseEnd) <= layout_.width_ ? carried : -1;
        }
        return -1;
    }

    // Where the phrase that runs on past `from` ends: at the next place of at least `firmness` where a line may break,
    // so that a closing mark, or the particle that a closing bracket keeps (『…』が), goes with the phrase before it.
    std::size_t FindPhraseEnd(std::size_t from, BreakPlace firmness) {
        const Array<BreakPlace>& places = GetPhrases().places;
        std::size_t end = from + 1;
        while (true) {
            while (end < text_.size() && places[static_cast<int>(end)] < firmness && text_[end] != u'\n') end++;
            if (end >= text_.size() || text_[end] == u'\n') return end;
            const bool keptWithPhrase = line_break_marks::IsClosing(text_[end]) ||
                                        line_break_marks::BeginsBracketsParticle(text_[end - 1], Slice(end, 2));
            if (!keptWithPhrase) return end;
            end++;
        }
    }

    // The width of the text from `from` to `end` on a line of its own, a mark that may hang at its end aside.
    float MeasurePhrase(std::size_t from, std::size_t end) const {
        String shown;
        float pictures = 0;
        for (std::size_t i = from; i < end; i++) {
            if (text_[i] == u'<') {
                const std::size_t close = text_.find(u'>', i);
                const auto tag = close == scan::NOT_FOUND || close + 1 - i > MarkupTag::MAX_LENGTH
                                     ? std::nullopt
                                     : MarkupTag::Parse(Slice(i, close + 1 - i));
                if (tag) {
                    const bool isPicture =
                        tag->kind == MarkupTag::Kind::Pictograph || tag->kind == MarkupTag::Kind::Button;
                    if (isPicture) pictures += pen_.font_.GetHeight();
                    i = close;
                    continue;
                }
            }
            shown += text_[i];
        }
        if (!shown.empty() && layout_.hangingRoom_ > 0 && line_break_marks::IsHanging(shown.back())) shown.pop_back();
        return Measure(shown) + pictures;
    }

    const PhrasePlaces& GetPhrases() {
        if (!phrases_) {
            phrases_ = breaking_ != Breaking::Letters
                           ? FindPhrases(text_, breaking_ == Breaking::KeepingNames)
                           : PhrasePlaces{Array<BreakPlace>(static_cast<int>(text_.size()) + 1, BreakPlace::Letters)};
        }
        return *phrases_;
    }

    // The fewest items that make a good break before `next` when they go down with it, and leave a paragraph's last
    // line its letters; 0 where none do. Up to two go down for the marks alone, two more for the letters. The line
    // keeps at least one.
    int CountCarriedByLetters(char16_t next, std::size_t from) const {
        const int lettersLeft = CountLettersLeft(from);
        const int most = lettersLeft >= LAST_LINE_LETTERS ? MAX_CARRIED : MAX_CARRIED + LAST_LINE_LETTERS;
        int letters = lettersLeft;
        for (int carried = 0; carried <= std::min(most, placed_.Size() - 1); carried++) {
            if (carried > 0) letters += IsLetter(MarkBack(carried, next));
            if (letters >= LAST_LINE_LETTERS && IsGoodBreak(carried, next, from)) return carried;
        }
        // A line too short to give up that many still keeps the marks off its edges.
        for (int carried = 0; carried <= std::min(MAX_CARRIED, placed_.Size() - 1); carried++) {
            if (IsGoodBreak(carried, next, from)) return carried;
        }
        return 0;
    }

    static bool IsLetter(char16_t mark) {
        return !line_break_marks::IsClosing(mark) && !line_break_marks::IsTrailing(mark);
    }

    // The characters and pictures other than closing and trailing marks from `from` to the paragraph's end, counted up
    // to as many as its last line should hold.
    int CountLettersLeft(std::size_t from) const {
        int count = 0;
        for (std::size_t i = from; i < text_.size() && text_[i] != u'\n' && count < LAST_LINE_LETTERS; i++) {
            if (text_[i] == u'<') {
                const std::size_t close = text_.find(u'>', i);
                if (close != scan::NOT_FOUND && close + 1 - i > MarkupTag::MAX_LENGTH) continue;
                const auto tag = close == scan::NOT_FOUND ? std::nullopt : MarkupTag::Parse(Slice(i, close + 1 - i));
                if (tag) {
                    count += tag->kind == MarkupTag::Kind::Pictograph || tag->kind == MarkupTag::Kind::Button;
                    i = close;
                    continue;
                }
            }
            if (IsHighSurrogate(text_[i])) {
                i++;
            } else if (text_[i] == u'\r' || line_break_marks::IsClosing(text_[i]) ||
                       line_break_marks::IsTrailing(text_[i])) {
                continue;
            }
            count++;
        }
        return count;
    }

    // Keeps the items of the line, which a break may take down again.
    void Remember(const PlacedItem& item) {
        placed_.Add(item);
        hasLetters_ |= !line_break_marks::IsClosing(item.mark);
    }

    // The units from here on that add no width to the character before them, such as Thai vowel signs.
    std::size_t CountJoinedMarks() const {
        constexpr std::size_t MAX_MARKS = 2;
        if (at_ == 0 || text_[at_ - 1] <= markLimit_ || text_[at_] <= markLimit_) return 0;
        const float base = Measure(Slice(at_ - 1, 1));
        std::size_t marks = 0;
        while (marks < MAX_MARKS && text_[at_ + marks] > markLimit_ && Measure(Slice(at_ - 1, marks + 2)) == base) {
            marks++;
        }
        return marks;
    }

    // Whether a line has room is judged with the text before the character, also across a tag, so that kerning
    // counts. A picture, or a run in another size or style, says nothing of how the character sits beside it.
    float GetAdvance(StringView character) {
        if (blocks_.IsEmpty() || !IsTextInPenFont(LastBlock())) return Measure(character);
        measuredRun_.assign(LastBlock().text_);
        measuredRun_ += character;
        return Measure(measuredRun_) - LastBlock().width_;
    }

    bool IsTextInPenFont(const TextBlock& block) const {
        const Font& pen = pen_.font_;
        return !block.isPictograph_ && !block.isButton_ && block.font_.GetHeight() == pen.GetHeight() &&
               block.font_.GetStyle() == pen.GetStyle() && block.font_.GetFace() == pen.GetFace();
    }

    TextBlock& OpenRun() {
        if (!std::exchange(isRunOpen_, true)) blocks_.Add(pen_);
        return LastBlock();
    }

    void MovePen(float advance) {
        x_ += advance;
        textWidth_ = std::max(textWidth_, x_);
    }

    bool Overflows(float advance) const { return layout_.multiLine_ && HasWidth() && x_ + advance > layout_.width_; }

    // Whether a word starts with the item at `start` and has to go to the next line. A word that opens the text and
    // is too long for a line ends word wrap instead.
    bool WrapsBeforeWord(std::size_t start, std::size_t firstCharacter, float pictureWidth) {
        if (!wrapsWords_ || !std::exchange(mayStartWord_, false)) return false;
        if (!Overflows(pictureWidth + MeasureWord(firstCharacter, pictureWidth))) return false;
        // What stands before one word stands before every later one.
        wrapsWords_ = start >= visibleBefore_ || HasVisibleText(Slice(0, start));
        if (wrapsWords_) visibleBefore_ = std::min(visibleBefore_, start);
        return wrapsWords_;
    }

    // An estimate: a further picture counts as wide as the one that began the word.
    float MeasureWord(std::size_t from, float pictureWidth) const {
        float width = 0;
        for (std::size_t i = from; i < text_.size() && text_[i] != u' ' && text_[i] != u'\n'; i++) {
            const StringView rest = Slice(i, scan::NOT_FOUND);
            if (const std::size_t close = rest.starts_with(u'<') ? rest.find(u'>') : 0; close != scan::NOT_FOUND) {
                i += close;
                if (StartsWithAny(rest, {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=", u"<bo=", u"<ff>", u"</"}))
                    continue;
                if (StartsWithAny(rest, {u"<pic=", u"<btn="})) width += pictureWidth;
            }
            width += Measure(rest.substr(0, 1));
        }
        return width;
    }

    // A hanging mark stays outside the box, whichever way the line is aligned.
    void AlignLine() {
        const int alignment = anchor_ & Graphics::ANCHORS_HORIZONTAL;
        const float width = x_ - hang_;
        float x = 0;
        if (alignment == Graphics::ANCHOR_CENTER) x = Align(layout_.width_, width, 0.5f);
        if (alignment == Graphics::ANCHOR_RIGHT) x = Align(layout_.width_, width, 1);
        for (; lineStart_ < blocks_.Size(); lineStart_++) {
            TextBlock& block = blocks_[lineStart_];
            block.x_ = x;
            block.y_ = y_ + (lineHeight_ - block.font_.GetHeight()) / 2;
            x += block.width_;
        }
    }

    void BreakLine() {
        AlignLine();
        const int step = layout_.lineSpace_ + lineHeight_;
        if (std::exchange(isPageEnding_, false) && !layout_.autoScale_) SkipToPageEnd(step);
        x_ = 0;
        y_ += step;
        lineHeight_ = pen_.font_.GetHeight();
        isRunOpen_ = false;
        widestLine_ = textWidth_;
        placed_.Clear();
        hang_ = 0;
        hasLetters_ = false;
    }

    // Moves to the last line before a page begins. In a box that holds no whole line there are no pages.
    void SkipToPageEnd(int step) {
        const int linesPerPage = step > 0 ? ToInt((layout_.height_ + layout_.lineSpace_) / step) : 0;
        if (linesPerPage < 1) return;
        const int line = ToInt(y_ / step + 0.1f);
        y_ += step * ((linesPerPage - line % linesPerPage) % linesPerPage - 1);
    }

    void AlignVertically() {
        const int alignment = anchor_ & Graphics::ANCHORS_VERTICAL;
        float shift = 0;
        if (alignment == Graphics::ANCHOR_MIDDLE) shift = Align(layout_.height_, y_, 0.5f);
        if (alignment == Graphics::ANCHOR_BOTTOM) shift = Align(layout_.height_, y_, 1);
        // A text that is taller than its box starts at the top.
        if (layout_.height_ != UNBOUNDED) shift = std::max(shift, 0.0f);
        for (TextBlock& block : blocks_) block.y_ += shift;
    }

    const TextLayout& layout_;
    const Font baseFont_;
    const String text_;
    const Breaking breaking_;
    const bool dropsSpaces_;  // the space at which a line breaks
    const bool keepsMarksOffEdges_;
    bool wrapsWords_;
    const char16_t markLimit_;

    std::size_t at_ = 0;
    TextBlock pen_;  // an empty block with the font, colour, blink and outline in effect
    int anchor_;
    int lineHeight_;
    float x_ = 0;
    float y_ = 0;
    bool isRunOpen_ = false;
    bool mayStartWord_ = true;
    bool isPageEnding_ = false;

    Array<TextBlock> blocks_;
    int lineStart_ = 0;
    float textWidth_ = 0;
    float widestLine_ = 0;  // of the lines before this one

    Array<PlacedItem> placed_;             // the items of this line, the latest last
    std::optional<PhrasePlaces> phrases_;  // found at the first line that overflows
    std::optional<Array<KeptNames::Span>> namesOfWords_;
    String measuredRun_;  // the run with the next character, kept so that measuring one allocates only as it grows
    std::size_t visibleBefore_ = scan::NOT_FOUND;  // where a word that went down found visible text before it
    bool hasCarriedNames_ = false;
    float hang_ = 0;           // how far a closing mark hangs past the box
    bool hasLetters_ = false;  // this line holds more than closing marks
};

void TextLayout::MakeTextBlocks() {
    const auto sample = Profiler::BeginSample(u"makeTextBlocks");
    const Font font = GetLayoutFont(font_);
    if (requestFontSize_ == -1) requestFontSize_ = font.GetHeight();

    const String shown = scan::ReplaceAll(Language::UnicodeToChanakya(Language::TranslateText(text_)), u"<br>", u"\n");
    Builder builder(*this, font, shown, Breaking::KeepingNames);
    textBlocks_ = builder.Build();
    textWidth_ = builder.GetTextWidth();
    // A box holds as many lines as its texts were written for. Where keeping names whole, or breaking between
    // phrases at all, makes a text overflow a box that does not shrink its text to fit, the looser way that takes
    // fewer lines wins: phrases or words that may part a name, then letters.
    const bool looserMayHelp = builder.HasUsedPhrases() || builder.HasCarriedNames();
    if (looserMayHelp && !autoScale_ && height_ != UNBOUNDED && builder.GetHeight() > height_) {
        float height = builder.GetHeight();
        const auto take = [&](const Builder& other, Array<TextBlock>& blocks) {
            if (other.GetHeight() >= height) return;
            height = other.GetHeight();
            textBlocks_ = std::move(blocks);
            textWidth_ = other.GetTextWidth();
        };
        if (builder.HasCarriedNames()) {
            // Lines of words break between them whichever way is asked for.
            Builder words(*this, font, shown, Breaking::Phrases);
            Array<TextBlock> blocks = words.Build();
            take(words, blocks);
        } else {
            // No line between letters goes down with more than a line between phrases would take, so where the
            // letters take as many lines, so would the phrases, and the names stay whole.
            Builder letters(*this, font, shown, Breaking::Letters);
            Array<TextBlock> letterBlocks = letters.Build();
            if (letters.GetHeight() < height && builder.HasKeptNames()) {
                Builder phrases(*this, font, shown, Breaking::Phrases);
                Array<TextBlock> blocks = phrases.Build();
                take(phrases, blocks);
            }
            if (height > height_) take(letters, letterBlocks);
        }
    }

    overArea_ = width_ != UNBOUNDED && !autoScale_ && std::ranges::any_of(textBlocks_, [this](const TextBlock& block) {
                    return block.x_ + block.width_ > GetShownWidth() ||
                           (height_ != UNBOUNDED && block.y_ + block.font_.GetHeight() > height_);
                });
}

float TextLayout::GetShownWidth() const { return width_ + (Language::IsJapaneseStyleTextLayout() ? hangingRoom_ : 0); }

}  // namespace morvo
