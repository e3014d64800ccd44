#pragma once

#include "core/base.h"

namespace morvo {

// Opens the chat and the rankings of the companion application. A game that wants them derives from it.
class ZadaManager {
public:
    static constexpr int TYPE_CHAT = 0;
    static constexpr int TYPE_RANKING = 1;

    ZadaManager();
    virtual ~ZadaManager() = default;
    // Null in a game that has none.
    static Ptr<ZadaManager> GetInstance() { return instance_; }

    bool IsEnabled() const { return IsGlobal() || country_ == u"JP"; }
    // Saves first, since the game may not come back.
    void Open(int type, int number) const;
    Bytes WriteSendData(int type, int number) const;

protected:
    virtual Array<Array<std::int64_t>> GetScoreList() const = 0;
    // Whether it serves every country, or only Japan.
    virtual bool IsGlobal() const = 0;

    static inline Ptr<ZadaManager> instance_;

private:
    String country_;
};

}  // namespace morvo
