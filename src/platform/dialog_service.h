#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullDialogService;

// The message boxes of the HTTP transport and the device's services, which the shell registers as the
// application's own.
class DialogService : public Service<DialogService, NullDialogService> {
public:
    virtual ~DialogService() = default;
    // Shows a message box and waits for its button: a type and the buttons are host::Plugin's, `buttons` the labels
    // joined by commas, or empty for the usual ones. A box that the application shows as a form answers at once,
    // before the player has.
    virtual int ShowDialog(int type, const String& title, const String& text, const String& buttons) = 0;
};

// Without the shell, the device's own box.
class NullDialogService : public DialogService {
public:
    int ShowDialog(int type, const String& title, const String& text, const String& buttons) override;
};

}  // namespace morvo
