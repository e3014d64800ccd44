#pragma once

#include <cstdint>

#include "core/base.h"
#include "forms/form_base.h"

namespace morvo {

class Canvas;
class IApplication;
class SurfaceBase;
class TouchComponent;
class TouchEvent;
class TouchOption;

// The base of the framework's ready-made screens. They register their buttons while drawing, as ID_DLGCMD areas with
// the value VALUE_SELECT | index; a touch then sets select_, and its release clicks the select key.
class LibraryFormBase : public FormBase {
public:
    static constexpr int ID_DLGCMD = 2;
    static constexpr int ID_ARROW = 18;
    static constexpr int ID_SWITCH = 31;

    // A touch value has its kind in the upper half and a signed number in the lower half.
    static constexpr int VALUE_KEY = 0x10000;
    static constexpr int VALUE_SELECT = 0x20000;
    static constexpr int VALUE_BOOL = 0x50000;

    explicit LibraryFormBase(int id) : FormBase(id) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    // False when the event is consumed.
    virtual bool OnTouchEvent(const TouchEvent& e);

    // Touch values

    static int Tv(int type, int value) { return type | (value & 0xFFFF); }
    // `type` may be a plain number or already shifted.
    static int Join(int type, int v);
    // Also applies the extra values of the touched area `c`.
    static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c);
    static void Set(TouchValueAccessor& va, int value, const TouchComponent* c);
    void Set(int type, int value, const TouchComponent* c) { Set(GetTouchValueAccessor(), type, value, c); }
    void Set(int value, const TouchComponent* c) { Set(GetTouchValueAccessor(), value, c); }
    static int Get(TouchValueAccessor& va, int type);
    int Get(int type) { return Get(GetTouchValueAccessor(), type); }
    // The top form.
    TouchValueAccessor& GetTouchValueAccessor();
    static int GetKey(const TouchComponent* c, int defaultKey);

    // Touch areas, in logical pixels. Only the top form gets any.

    static void AddTouch(int id, int x, int y, int w, int h, int value = 0, const Ref<TouchOption>& option = {});
    // Relative to the origin of `g`.
    static void AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value = 0,
                         const Ref<TouchOption>& option = {});
    // The whole screen.
    static void AddTouch(int id, const Ref<TouchOption>& option = {});

    // Keys and texts

    // Whether `key`, or the soft key that shows `softlabel`, was pressed.
    bool IsPushSoftLabel(const String& softlabel, int key = 0) const;
    static String LT(const String& text, const String& arg = {});
    static String LT(const String& text, std::int64_t arg) { return LT(text, Concat(arg)); }
    static String Replace(const String& text, const String& arg);
    static String Replace(const String& text, const String& oldStr, const String& newStr);

    int select_ = 0;

protected:
    static constexpr const char16_t* LABEL_BACK = u"戻る";

    // A length in device pixels, in logical ones.
    static int ToLogical(float pixels);
    static int GetScreenWidth();
    static int GetScreenHeight();

    // For a screen that lets no touch through: handles its buttons, and answers false.
    bool TakeTouch(const TouchEvent& e, int buttonId = ID_DLGCMD);
    void OnTouchDlgCmd(int type, int v, const TouchEvent& e);
    void OnTouchArrow(int type, int v, const TouchEvent& e);

    Ptr<IApplication> app_;
    Ptr<Canvas> canvas_;
    Ptr<SurfaceBase> view_;  // null when the application has no game view
    int update_ = 0;
    int draw_ = 0;
};

}  // namespace morvo
