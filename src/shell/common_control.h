#pragma once

#include <any>
#include <map>

#include "core/base.h"
#include "shell/id.h"

namespace morvo {

// An application's hook for events and for the ids under which streams store references to objects. This base
// ignores every event and knows no object.
class CommonControl {
public:
    using Params = std::map<String, std::any>;

    static const Id EVT_HIDDEN, EVT_SLEEP, EVT_BROWSER, EVT_EXIT, EVT_RESUME;

    virtual ~CommonControl() = default;

    // A new event id with the next number.
    static Id RegistId(const String& name = u"Unknown");
    // Hands the event to the running application's control.
    static void DoEvent(const Id& evtId, int value = 0, const Params& param = {});

    virtual void OnEvent(const Id& /*evtId*/, int /*value*/, const Params& /*param*/) {}

    template <class T>
    int ToId(const Ref<T>& obj) const {
        return FindId(obj);
    }
    // Null for an id that is unknown, or that of another type.
    template <class T>
    Ref<T> FromId(int id) const {
        const std::any found = FindObject(typeid(T), id);
        const Ref<T>* obj = std::any_cast<Ref<T>>(&found);
        return obj ? *obj : nullptr;
    }

protected:
    // Objects travel as the Ref that holds them.
    virtual int FindId(const std::any& /*obj*/) const { return Id::NONE; }
    virtual std::any FindObject(const std::type_info& /*type*/, int /*id*/) const { return {}; }
};

}  // namespace morvo
