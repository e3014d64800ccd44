#include "online/account/routine.h"

#include "host/host.h"
#include "shell/iapplication.h"

namespace morvo {

Routine::Routine(Handle handle)
    : frame_(handle.address(), [](void* frame) { Handle::from_address(frame).destroy(); }) {}

void Routine::Start() const { host::Get().GetEngine().StartRoutine(*this); }

// The routine goes on in the very step in which its request ends, so two routines never read each other's reply.
bool Routine::operator()() const {
    const Handle handle = Handle::from_address(frame_.get());
    host::Engine::Routine& awaited = handle.promise().awaited;
    if (awaited && awaited()) return true;
    awaited = nullptr;
    handle.resume();
    return !handle.done();
}

ServerCall::ServerCall(const String& url, const Array<String>& fields)
    : request_(IApplication::GetInstance().DoProcOnSrv(url, fields)) {}

String ServerCall::await_resume() const { return IApplication::GetRetOfSrvProc(); }

}  // namespace morvo
