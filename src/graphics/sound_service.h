#pragma once

#include "core/base.h"
#include "core/service.h"

namespace morvo {

class NullSoundService;

// A pack's sound, as the pack sees it: the shell's sounds are these, and the shell's player plays them.
class PackSound {
public:
    virtual ~PackSound() = default;
    virtual void SetName(String name) = 0;
    // Lets the sound's data go.
    virtual void Dispose() = 0;
};

// How a pack loads its sounds. The shell registers its own, which loads none while no application runs; without it,
// a pack loads none.
class SoundService : public Service<SoundService, NullSoundService> {
public:
    virtual ~SoundService() = default;
    // Loads a sound file; null where none loads.
    virtual Ref<PackSound> Load(const String& file) = 0;
};

class NullSoundService : public SoundService {
public:
    Ref<PackSound> Load(const String&) override { return nullptr; }
};

}  // namespace morvo
