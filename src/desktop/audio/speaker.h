#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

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

    // Plays a decoder's samples as they are decoded, through a few short buffers that a thread of its own refills;
    // it loops by starting the decoder over. So a tune is never held decoded whole.
    class Stream {
    public:
        using Opener = std::function<std::unique_ptr<OggStream>()>;

        // The thread opens the decoder, so that the caller does not wait for the file or its first samples.
        Stream(std::shared_ptr<Speaker> speaker, Opener open, const Voice::Controls& controls);
        ~Stream();
        Stream(const Stream&) = delete;

        void Set(const Voice::Controls& controls);

    private:
        static constexpr int BUFFERS = 8;
        static constexpr int FRAMES_A_BUFFER = 4096;

        void Feed(std::stop_token stop, const Opener& open);
        // False once a decoder that does not loop has nothing more.
        bool Fill(OggStream& decoder, unsigned buffer, std::vector<std::int16_t>& scratch);

        std::shared_ptr<Speaker> speaker_;
        unsigned name_ = 0;
        std::array<unsigned, BUFFERS> buffers_{};
        std::atomic<bool> loop_;
        std::jthread feeder_;  // last, so that it ends before the rest goes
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
