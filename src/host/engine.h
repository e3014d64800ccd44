#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvo::host {

// Something that renders into a texture of its own once a frame, before the screen is painted.
class Layer {
public:
    virtual ~Layer() = default;

    // Called after the application's late update.
    virtual void HostLateUpdate() = 0;

    // Called when it is this layer's turn to draw; it opens a `TargetScope` on its texture.
    virtual void HostRender() = 0;
};

class Application;

// A service that hangs on an Object.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void HostStart() = 0;
};

// The name of the object that carries the running application.
inline constexpr const char16_t* APPLICATION_OBJECT = u"Main";

// A named node of the engine's tree, which keeps its behaviours alive until the loop ends.
struct Object {
    std::u16string name;
    const Object* parent = nullptr;
    std::vector<std::shared_ptr<Behaviour>> behaviours{};
};

// The frame loop, as the application sees it. UI thread only, unless stated.
class Engine {
public:
    // One step of a routine; returns whether another step is wanted.
    using Routine = std::function<bool()>;

    virtual ~Engine() = default;

    // Dotted numbers, such as "6.1.0". Any thread.
    virtual std::u16string GetVersion() const = 0;

    // Frames a second; zero or less gives the default of 60.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int GetTargetFrameRate() const = 0;

    // Seconds from the start of the first frame to the start of this one.
    virtual float GetTime() const = 0;

    // When the last finished frame reached the screen, on the clock's stopwatch (`Clock::GetNanos`); 0 before the
    // first.
    virtual std::int64_t GetShownNanos() const = 0;

    // Runs the first step at once and one more after each update, until the routine ends.
    virtual void StartRoutine(Routine routine) = 0;

    // Layers render in ascending `order`. The engine keeps a layer alive until it is removed.
    virtual void AddLayer(std::shared_ptr<Layer> layer, int order) = 0;
    virtual void RemoveLayer(const Layer& layer) = 0;

    // Null when there is none.
    virtual Object* FindObject(const std::u16string& name) = 0;
    virtual Object& CreateObject(const std::u16string& name, const Object* parent) = 0;

    // Before the next frame, destroys the running application and starts the one that `make` gives. `created` runs
    // between that one's creation and its start.
    virtual void ReplaceApplication(std::function<std::shared_ptr<Application>()> make,
                                    std::function<void()> created) = 0;

    // Writes the finished picture of this frame to a PNG file.
    virtual void CaptureScreenshot(const std::u16string& path) = 0;

    // Ends the loop after this frame. Any thread.
    virtual void Quit() = 0;
    // The application cannot do its work, however it then ends: the process's status will say that it failed.
    virtual void NoteFailure() = 0;
};

}  // namespace morvo::host
