#pragma once

#include "game/ui/my_form_base.h"
#include "graphics/resource_manager.h"

namespace quendrast {

// A small window that says that a connection is running.
class ConnectForm : public MyFormBase {
public:
    static constexpr int FORMID_CONNECT = 902;

    ConnectForm() : MyFormBase(FORMID_CONNECT) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    String ToString() const override { return u"ConnectForm"; }

    // The same window, for a screen that draws it itself.
    static void DrawConnect(Graphics& g);
    // Lets go of the window's pictures.
    static void Dispose();

    static inline bool close_ = false;  // the next update removes the form

private:
    static inline int frame_ = 0;
    static inline Ref<ResourceManager> resConnect_;
};

}  // namespace quendrast
