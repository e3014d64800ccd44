#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullMessageService;

// What the texts and languages ask of the shell: a message to the player, and whether the screens speak of a
// controller's buttons rather than of touches. The shell registers its own.
class MessageService : public Service<MessageService, NullMessageService> {
public:
    virtual ~MessageService() = default;
    // A message that the player closes, with an error's look where `error` holds.
    virtual void ShowMessage(const String& title, const String& text, bool error) = 0;
    virtual bool IsControllerShown() = 0;
};

// Without a shell: a line of the log, and a controller's wording on a console or where the editor emulates one.
class NullMessageService : public MessageService {
public:
    void ShowMessage(const String& title, const String& text, bool error) override;
    bool IsControllerShown() override;
};

}  // namespace morvo
