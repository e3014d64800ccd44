#pragma once

#include "core/base.h"

namespace morvo {

class Image;
class JarInflater;

// One of the maker's other applications, as it is advertised in one language.
class LineupData {
public:
    // The saved show counts have a 16-bit length.
    static constexpr int MAX_GAME_ID = 32766;

    // `src` is "description@address@image suffix@priority@weights". Throws when it is not.
    void Load(int gameId, const String& src);

    String GetFileName() const;
    // Its weight in the draw; 0 when this game must not advertise it.
    int GetRatio() const;

    // From the packaged archive or the cache, never from the server.
    bool LoadImage();
    // The same from an open archive; throws for a damaged picture.
    bool LoadImage(const JarInflater& archive);
    void UnloadImage();

    int GetGameId() const { return gameId_; }
    const String& GetExplain() const { return explain_; }
    const String& GetURL() const { return url_; }
    int GetPriority() const { return priority_; }
    const Ref<Image>& GetImage() const { return image_; }

private:
    friend class LineupManager;

    struct Weight {
        int pid;  // of the advertising game
        int weight;
    };

    int gameId_ = 0;
    String explain_;
    String url_;
    String file_;
    int priority_ = 0;
    Array<Weight> ratio_;  // the first is the default
    Ref<Image> image_;
};

}  // namespace morvo
