#pragma once

namespace quendrast {
class Bangumi;
}

namespace quendrast::windows {

// Runs the news and the viewers' letters that a finished broadcast brings.
void RunBroadcastAftermath(const Bangumi& programme);

}  // namespace quendrast::windows
