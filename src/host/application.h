#pragma once

namespace morvo::host {

// Why a paint pass runs. A frame has one pass for each pointer event and then exactly one repaint.
enum class PaintEvent { PointerDown, PointerDrag, PointerUp, Repaint };

// The object that the frame loop drives. Every call arrives on the UI thread. An exception that escapes a call is
// noted as a fault, and the loop goes on.
//
// Create and start run once. Each frame is: resize, focus and pause changes, update, routines, late update, layers,
// pre-render, paint passes, present, and idle calls until the next frame is due.
class Application {
public:
    virtual ~Application() = default;

    virtual void HostCreate() = 0;
    virtual void HostStart() = 0;
    virtual void HostUpdate() = 0;
    virtual void HostLateUpdate() {}
    virtual void HostPreRender() {}
    virtual void HostPaint(PaintEvent event) = 0;

    // Spare time between two frames, for work that other threads wait for. Returns whether there was any.
    virtual bool HostIdle() { return false; }

    // The screen has a new size.
    virtual void HostResize() {}

    // The window's close button was pressed. True when the application has play at stake and asks the player first;
    // false lets the host end it at once.
    virtual bool HostAsksBeforeClose() { return false; }

    virtual void HostFocus(bool /*focused*/) {}
    virtual void HostPause(bool /*paused*/) {}

    // The last call. It also comes when the window is closed or the process is told to end while the application
    // still runs, so it must end and join the application's threads.
    virtual void HostQuit() {}
};

}  // namespace morvo::host
