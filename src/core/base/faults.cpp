#include "core/base/faults.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "core/base/error_line.h"
#include "core/base/exceptions.h"
#include "core/text/printable_text.h"

namespace morvo {
namespace {

struct Ledger {
    std::mutex mutex;
    std::set<std::string> printed;
    std::vector<std::string> untaken;
};

Ledger& GetLedger() {
    static Ledger ledger;
    return ledger;
}

}  // namespace

void Faults::Note(const std::exception& error) { Note(FullTextOf(error)); }

void Faults::Note(StringView message) {
    const std::string text = ToUtf8(message);
    Ledger& ledger = GetLedger();
    const std::scoped_lock lock(ledger.mutex);
    if (ledger.printed.insert(text).second) WriteErrorLine("fault: " + ToPrintableText(text));
    if (std::ranges::count(ledger.untaken, text) == 0) ledger.untaken.push_back(text);
}

std::vector<std::string> Faults::Take() {
    Ledger& ledger = GetLedger();
    const std::scoped_lock lock(ledger.mutex);
    return std::exchange(ledger.untaken, {});
}

void Faults::Forget() {
    Ledger& ledger = GetLedger();
    const std::scoped_lock lock(ledger.mutex);
    ledger.printed.clear();
    ledger.untaken.clear();
}

}  // namespace morvo
