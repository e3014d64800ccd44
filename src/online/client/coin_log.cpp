// MorvoBase: daily sums of the coins gained and spent.

#include "core/host_settings.h"
#include "core/time/jcalendar.h"
#include "online/client/common.h"

namespace morvo {

using namespace client;

namespace {

// Bounds each sum in a row, so that it fits the 32-bit int that SendCoinLog writes.
constexpr std::int64_t MAX_CHUNK = 1'000'000'000;

struct DayRow {
    std::int64_t time;
    std::int64_t gained;
    std::int64_t spent;
};

// Adds Tokyo's nine hours before dividing, so a new day begins at 15:00 UTC.
std::int64_t GetTokyoDay(std::int64_t time) { return (time + JTimeZone(u"Asia/Tokyo").GetUtcOffset()) / DAY_MILLIS; }

void AddChunk(Array<DayRow>& rows, std::int64_t time, std::int64_t chunk) {
    const DayRow added{time, std::max<std::int64_t>(chunk, 0), std::max<std::int64_t>(-chunk, 0)};
    if (rows.IsEmpty()) return rows.Add(added);
    DayRow& last = rows[rows.Size() - 1];
    const DayRow merged{last.time, last.gained + added.gained, last.spent + added.spent};
    // A row is closed when the day changes or a sum would reach the limit. Otherwise the entry
    // joins the last row, which keeps its first time: +300 and -100 on one day give one row with
    // 300 gained and 100 spent.
    if (GetTokyoDay(last.time) != GetTokyoDay(time) || std::max(merged.gained, merged.spent) >= MAX_CHUNK)
        return rows.Add(added);
    last = merged;
}

}  // namespace

void MorvoBase::SendCoinLog(const Array<CoinEntry>& log, bool async) {
    Array<DayRow> rows;
    for (const CoinEntry& entry : log) {
        if (entry.time <= lastCoinTime_) continue;
        // Splits large amounts: 2,500,000,000 becomes two chunks of 1,000,000,000 and one of
        // 500,000,000, which end up in three rows.
        for (std::int64_t left = entry.amount; left != 0;) {
            const std::int64_t chunk = std::clamp(left, -MAX_CHUNK, MAX_CHUNK);
            AddChunk(rows, entry.time, chunk);
            left -= chunk;
        }
    }
    if (rows.IsEmpty()) return;
    ByteArrayOutputStream os;
    for (const DayRow& row : rows) {
        for (const auto value : {row.time / 1000, row.gained, row.spent})
            StreamUtil::WriteInt(os, static_cast<int>(value));
    }
    // Moves on only if ConnectCoinLog returns true, so a refused log is offered again. Having rows
    // proves that the log is not empty, as max requires.
    if (ConnectCoinLog(os.ToByteArray(), async)) lastCoinTime_ = std::ranges::max(log, {}, &CoinEntry::time).time;
}

bool MorvoBase::ConnectCoinLog(const Bytes& send, bool async) {
    if (OfflineMode) return true;
    if (!CheckUserId()) return false;
    const String server = Config::IsDevelopment() ? GetCommonServer() : GetServer(SERVERS_COIN_LOG);
    const String cgi =
        server + u"com/cgi/coin.php" + MakeQuery(u"userid", GetUserId()) + PackageQuery() + CountryQuery();
    if (async) {
        // The two -1 values mean no limit on tries or days.
        ConnectAsync(cgi, send, -1, -1);
    } else {
        Connect(cgi, send);
    }
    return true;
}

}  // namespace morvo
