#pragma once

#include <memory>

#include "desktop/audio/ogg_reader.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace morvo::desktop {

// The sound card, through OpenAL. Its buffers and voices keep the object, and it keeps the card until it is closed;
// what outlives that goes quiet.
class Speaker {
public:
    class Buffer {
    public:
        Buffer(std::shared_ptr<Speaker> speaker, const Pcm& pcm);
        ~Buffer();
        Buffer(const Buffer&) = delete;

        unsigned GetName() const { return name_; }
        bool IsOpen() const { return speaker_->IsOpen(); }

    private:
        std::shared_ptr<Speaker> speaker_;
        unsigned name_ = 0;
    };

    // Plays a buffer from its start for as long as it lives.
    class Voice {
    public:
        struct Controls {
            float volume = 1;
            float pitch = 1;
            bool loop = false;
        };

        Voice(std::shared_ptr<Buffer> buffer, const Controls& controls);
        ~Voice();
        Voice(const Voice&) = delete;

        void Set(const Controls& controls);

    private:
        std::shared_ptr<Buffer> buffer_;
        unsigned name_ = 0;
    };

    // Null when there is no sound card, which it then says once.
    static std::shared_ptr<Speaker> Open();

    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;

    void SetPaused(bool paused);
    // Lets the card go, also while buffers and voices still live.
    void Close();
    bool IsOpen() const { return device_ != nullptr; }

private:
    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
};

}  // namespace morvo::desktop
