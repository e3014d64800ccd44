/*
 * Runs one text entry on the device's input panel and turns what the player typed into a result or
 * a refusal. Init has to come before either Show, since it builds the box and works out the width
 * limit that the later checks use. The decide button leads to Submit, which warns and reopens on
 * an objection and otherwise hands the text to End; going back reaches End with nothing. Both
 * Shows share this path, but differ in who reopens the panel and how the result gets out.
 */
#include "forms/widgets/main_panel.h"

#include "core/config.h"
#include "core/jthread.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "shell/canvas.h"
#include "shell/dialog.h"
#include "text/font.h"
#include "text/language.h"
#include "text/scan.h"

namespace morvo::panel {
namespace {

constexpr char16_t END_MARK = Language::DO_NOT_TRANSLATE;
constexpr StringView FORBIDDEN_SEQUENCE = u"';";
constexpr StringView FORBIDDEN_MESSAGE = u"システムの都合上 <0> は使えません";

constexpr int COLUMNS = 20;
// A limit this small counts characters, whatever their width.
constexpr int SMALL_LIMIT = 3;
constexpr float WIDTH_ALLOWANCE = 1.3f;
constexpr int INPUT_GUARD_MS = 100;

}  // namespace

MainPanel::MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const std::optional<String>& itemName) {
    Init(label, defaultText, maxLength, inputMode, itemName);
}

// The device lays the panel out by itself.
void MainPanel::Init(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const std::optional<String>& itemName) {
    originalText_ = defaultText;
    maxLength_ = maxLength;
    inputMode_ = inputMode;
    if (itemName) itemName_ = *itemName;
    // Init overwrites both flags in every mode but KANA, so SetEndMark and SetTrim last only when
    // called after it.
    if (inputMode != TextBox::KANA) {
        endMark_ = false;
        trim_ = true;
    }
    // Must be set before FitToWidth runs below. With maxLength 10 and a w 6 pixels wide, the limit
    // is 60 * 1.3 = 78 pixels. A negative maxLength counts as 0.
    maxWidth_ = ToInt(GetStringWidth(String(std::max(maxLength, 0), u'w')) * WIDTH_ALLOWANCE);

    const auto box = MakeRef<TextBox>(Language::Japanese() ? defaultText : FitToWidth(defaultText), COLUMNS, 1,
                                      TextBox::DISPLAY_ANY);
    box->SetInputMode(inputMode);
    box->SetMaxLength(maxLength);
    // Read back from the box after its mode and limit are set, so that Submit compares with what
    // the box held and not with what the caller passed.
    defaultText_ = box->GetText();
    Add(MakeRef<Label>(IsSupportsLanguage() ? label : u"Change Name"));
    Add(box);
    Add(MakeRef<Button>(u"決定"));
    Add(MakeRef<Button>(u"戻る"));
}

String MainPanel::FitToWidth(const String& text) const {
    std::size_t length = 0;
    while (length < text.size() && GetStringWidth(text.substr(0, length + 1)) <= maxWidth_) length++;
    return text.substr(0, length);
}

int MainPanel::GetStringWidth(const String& text) { return Font().StringWidth(text); }

bool MainPanel::IsSupportsLanguage() {
    return Config::Platform() != Platforms::NSwitch || Language::GetLanguage() != Languages::Thai;
}

std::optional<String> MainPanel::Show(Canvas& canvas) {
    bkCanvas_ = &canvas;
    isBlocking_ = true;
    // The loop ends only through End, which sets end_; a refused entry leaves it false.
    for (end_ = false; !end_; JThread::Sleep(1)) FepPanel::Show();
    return result_;
}

void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinishMethod) {
    bkCanvas_ = &canvas;
    isBlocking_ = false;
    end_ = false;
    onFinishMethod_ = std::move(onFinishMethod);
    // Saved before the labels are blanked, since End puts these four back.
    for (int i = 0; i < bkSoftLabels_.Size(); i++) bkSoftLabels_[i] = canvas.GetSoftLabel(i);
    canvas.SetSoftLabel(u"", u"", {}, {});
    canvas.UpdateSoftLabel();
    Start();
}

void MainPanel::ComponentAction(const Ref<Component>& component, int type, int /*param*/) {
    if (type != BUTTON_PRESSED) {
        Reopen();
    } else if (component == btn1_) {
        Submit();
    } else {
        // The key that closed the panel must not act on the form below.
        bkCanvas_->SetInputGuard(INPUT_GUARD_MS);
        End(std::nullopt);
    }
}

void MainPanel::Submit() {
    String entry = scan::ReplaceAll(text_->GetText(), u"\n", u" ");
    if (trim_) entry = String(scan::Trim(entry));
    if (const auto objection = FindObjection(entry)) {
        Dialog warning(Dialog::DIALOG_WARNING, u"ﾒｯｾｰｼﾞ", *objection);
        // The captured pointer holds the panel until the callback is let go. For a panel that no
        // shared pointer owns, lock() gives null where shared_from_this would throw.
        return warning.Show([this, keepAlive = weak_from_this().lock()](int) { Reopen(); });
    }
    // An untouched text gives back the caller's original, even if the box showed it cut to the
    // width. With marks off, the loop strips every trailing mark, including those the original
    // came with.
    String result = entry == defaultText_ ? originalText_ : entry + END_MARK;
    while (!endMark_ && result.ends_with(END_MARK)) result.pop_back();
    End(std::move(result));
}

std::optional<String> MainPanel::FindObjection(const String& entry) const {
    if (scan::Contains(entry, FORBIDDEN_SEQUENCE)) return Language::LT(FORBIDDEN_MESSAGE, FORBIDDEN_SEQUENCE);
    // Marks are trimmed first and blanks second, so a text made only of marks with blanks around
    // them counts as empty.
    if (scan::Trim(scan::Trim(entry, StringView(&END_MARK, 1))).empty()) {
        return Language::LT(u"<0>を入力してください", itemName_);
    }
    if (entry.find_first_of(prohibition_) != String::npos) {
        const Array<char16_t> characters(prohibition_.begin(), prohibition_.end());
        return Language::LT(FORBIDDEN_MESSAGE, StringUtil::Join(u" ", characters));
    }
    if (!IsTooLong(entry)) return std::nullopt;
    if (Config::DEBUG && inputMode_ == TextBox::NUMBER) {
        Log::Info(u"文字数を超えましたが無視します　※デバッグ版");
        return std::nullopt;
    }
    return DescribeLengthLimit();
}

bool MainPanel::IsTooLong(const String& entry) const {
    // With a limit of 3, three full-width characters pass here, though they would count as 6 at
    // two each.
    if (maxLength_ <= SMALL_LIMIT) return Length(entry) > maxLength_;
    return Language::Japanese() ? GetStringLength(entry) > maxLength_ : GetStringWidth(entry) > maxWidth_;
}

String MainPanel::DescribeLengthLimit() const {
    if (!Language::Japanese()) return Language::LT(u"内容を短くしてください");
    // A limit of 10 is told to the player as 5 full-width characters; 11 also gives 5, as the
    // division drops the remainder.
    if (inputMode_ == TextBox::KANA && maxLength_ > SMALL_LIMIT) {
        return Language::LT(u"全角<0>文字以内にしてください", maxLength_ / 2);
    }
    return Language::LT(u"<0>文字以内にしてください", maxLength_);
}

// The blocking Show opens the panel again by itself.
void MainPanel::Reopen() {
    if (!isBlocking_) Start();
}

void MainPanel::End(std::optional<String> result) {
    result_ = std::move(result);
    end_ = true;
    if (isBlocking_) return;
    // The method may hold the form that holds this panel, or let go of the panel.
    const auto keepAlive = weak_from_this().lock();
    // Emptied before the call, so the method runs at most once for each Show, and this copy of it
    // is gone when the statement ends.
    if (const auto method = std::exchange(onFinishMethod_, nullptr)) method(result_);
    bkCanvas_->SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2], bkSoftLabels_[3]);
}

}  // namespace morvo::panel
