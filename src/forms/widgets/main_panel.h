#pragma once

#include <functional>
#include <optional>

#include "core/base.h"
#include "platform/fep_panel.h"

namespace morvo {

class Canvas;

namespace panel {

// Asks for one line of text through the device's input panel, and asks again until the text is acceptable.
// An object serves one entry; make it with MakeRef.
class MainPanel : public FepPanel {
public:
    // Gets nothing when the player went back.
    using OnFinishMethod = std::function<void(const std::optional<String>& text)>;

    MainPanel() = default;
    // `inputMode` is one of TextBox's. In Japanese, `maxLength` counts a full-width character as two.
    MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
              const std::optional<String>& itemName = {});
    void Init(const String& label, const String& defaultText, int maxLength, int inputMode,
              const std::optional<String>& itemName = {});

    // Blocks until the entry has ended.
    virtual std::optional<String> Show(Canvas& canvas);
    // Returns at once; the form stack polls the panel, and updates no form meanwhile.
    virtual void Show(Canvas& canvas, OnFinishMethod onFinishMethod);
    void ReStart() { Start(); }
    void ComponentAction(const Ref<Component>& component, int type, int param) override;

    void SetProhibition(const String& characters) { prohibition_ = characters; }
    void SetItemName(const String& name) { itemName_ = name; }
    // Whether a changed text gets the mark that keeps it from being translated.
    void SetEndMark(bool enable) { endMark_ = enable; }
    void SetTrim(bool enable) { trim_ = enable; }

    static int GetStringWidth(const String& text);
    static bool IsSupportsLanguage();

private:
    String FitToWidth(const String& text) const;
    bool IsTooLong(const String& entry) const;
    String DescribeLengthLimit() const;
    std::optional<String> FindObjection(const String& entry) const;
    void Submit();
    void Reopen();
    void End(std::optional<String> result);

    Ptr<Canvas> bkCanvas_;
    int maxLength_ = 0;
    int maxWidth_ = 0;  // the limit in the other languages than Japanese, in pixels
    String prohibition_ = u"/|<>";
    String itemName_ = u"名前";
    bool endMark_ = true;
    bool trim_ = false;
    int inputMode_ = TextBox::KANA;
    String defaultText_;   // as the text box first showed it
    String originalText_;  // as the caller gave it

    bool isBlocking_ = false;
    bool end_ = false;
    std::optional<String> result_;
    FixedArray<std::optional<String>, 4> bkSoftLabels_;
    OnFinishMethod onFinishMethod_;
};

}  // namespace panel
}  // namespace morvo
