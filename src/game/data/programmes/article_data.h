#pragma once

#include "game/data/base_data.h"

namespace quendrast {

// A rival station's programme of "articles.txt", which competes at the award ceremony.
class ArticleData : public BaseData {
public:
    static constexpr int FLAG_INIT_FIND = 1;
    static const FixedArray<String, 7> PUBLISHER_NAME;

    ArticleData(int no, const String& src);

    void NewGame() override;
    void Deserialize(InputStream& stream) override;
    void Serialize(OutputStream& os) const override;

    // The station that airs it, under a stand-in name if the player has taken the real one.
    String GetPublisherName() const;

    String name_;
    int publisher_ = 0;
    Array<bool> awards_;  // by award id: it competes for that award

    int prize_ = 0;  // awards won in this game
};

}  // namespace quendrast
