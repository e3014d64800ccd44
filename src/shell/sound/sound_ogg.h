#pragma once

#include <functional>

#include "shell/sound/sound_base.h"

namespace morvo {

class InputStream;

// A sound that comes from a packaged Ogg Vorbis file.
class SoundOGG : public SoundBase {
public:
    using SoundBase::SoundBase;

    // An effect that plays once. The name's extension does not count, and a missing file gives a sound without data.
    static Ref<SoundOGG> Load(const String& file);
    // Both are refused: the host plays packaged files only.
    [[noreturn]] static Ref<SoundOGG> Load(const Bytes& data);
    [[noreturn]] static Ref<SoundOGG> Load(InputStream& stream);

    // Starts from the beginning, also while it is playing.
    void Play(int volume, bool mute) override;
    void SetVolume(int volume, bool mute) override;
    void Stop() override;
    void Dispose() override;
    int GetState() override { return QueryState(); }

private:
    bool TakePort(bool mute);
    void RunOrStop(const std::function<void()>& step);
};

}  // namespace morvo
