#include <deque>

#include "core/math/numbers.h"
#include "text/language/pack_format.h"

namespace morvo {
namespace {

// Formulas can quote each other, and so double a text with every record.
constexpr std::size_t MAX_RESULT_LENGTH = 16384;
constexpr StringView POSITION_CLOSER = u"</po>";

// The digits after the first "#" that has any.
StringView FindReference(StringView text) {
    for (std::size_t at = text.find(u'#'); at != scan::NOT_FOUND; at = text.find(u'#', at + 1)) {
        const StringView rest = text.substr(at + 1);
        const StringView digits = rest.substr(0, rest.find_first_not_of(u"0123456789"));
        if (!digits.empty()) return digits;
    }
    return {};
}

// A cell taken apart into its alignment tags and what stands between them.
struct Cell {
    explicit Cell(StringView text) : opener(scan::LeadingPositionTag(text)), body(scan::AfterPositionTag(text)) {
        if (body.ends_with(POSITION_CLOSER)) closer = POSITION_CLOSER;
        body = scan::Trim(body.substr(0, body.size() - closer.size()));
    }

    bool IsFormula() const { return body.starts_with(u'=') && !FindReference(body).empty(); }
    // The formula is "=#" and a number, and nothing else.
    bool IsReference() const {
        const StringView target = scan::Trim(body.substr(1));
        return target.starts_with(u'#') && scan::ConsistsOf(target.substr(1), scan::IsDigit);
    }

    StringView opener;
    StringView body;
    StringView closer;
};

class Resolver {
public:
    explicit Resolver(LangPackRecords& records) : records_(records) {}

    void Run() {
        std::deque<Ptr<LangPackRecord>> queue;
        for (const auto& record : records_) {
            if (record) queue.push_back(record);
        }
        for (std::size_t waits = 0; waits < queue.size();) {
            const Ptr<LangPackRecord> record = queue.front();
            queue.pop_front();
            if (Resolve(*record)) {
                waits = 0;
            } else {
                queue.push_back(record);
                waits++;
            }
        }
        // What still waits goes round in a circle, and stays untranslated.
        for (const auto& record : queue) record->To.Clear();
        for (const auto& [id, owner] : owners_) records_[id]->To = owner->To;
    }

private:
    // The record that holds the texts of the one that `text` refers to; null when there is no such record.
    Ptr<LangPackRecord> FindOwner(StringView text) const {
        const int id = scan::ToDecimal(FindReference(text)).value_or(-1);
        if (!records_.HasIndex(id) || !records_[id]) return nullptr;
        const auto shared = owners_.find(id);
        return shared == owners_.end() ? Ptr<LangPackRecord>(records_[id]) : shared->second;
    }

    // False when the record has to wait for another.
    bool Resolve(LangPackRecord& record) {
        for (String& text : record.To) {
            const Cell cell(text);
            if (!cell.IsFormula()) continue;
            if (!cell.IsReference()) {
                text = Concat(cell.opener, Evaluate(cell.body.substr(cell.body.find_first_not_of(u'='))), cell.closer);
                continue;
            }
            const Ptr<LangPackRecord> owner = FindOwner(cell.body);
            if (owner && !owner->To.IsEmpty() && Cell(owner->To[0]).IsFormula()) return false;
            if (owner) owners_[record.Id] = owner;
            break;
        }
        return true;
    }

    // An expression is a row of items: MID(source, start[, length]), or & and a literal in apostrophes. Anything else
    // ends it.
    String Evaluate(StringView rest) const {
        String result;
        while (true) {
            rest = scan::Trim(rest);
            const bool isLiteral = rest.starts_with(u'&');
            if (!isLiteral && !scan::StartsWithIgnoreCase(rest, u"MID")) return result;
            rest = scan::Trim(rest.substr(isLiteral ? 1 : 3));
            const std::size_t close = rest.find(isLiteral ? u'\'' : u')', 1);
            if (close == scan::NOT_FOUND) return result;
            const StringView item = scan::Trim(rest.substr(0, close + 1), u"()'\"");
            result += isLiteral ? item : Mid(item);
            if (result.size() > MAX_RESULT_LENGTH) throw FormatException(u"A formula gives too long a text.");
            rest.remove_prefix(close + 1);
        }
    }

    // The first character is 1. A negative start counts from the end, and a negative length stops short of it.
    StringView Mid(StringView call) const {
        const auto refuse = [call] { return FormatException(Concat(u"MID(", call, u") does not fit its text.")); };
        auto arguments = scan::Cut(call, u',');
        if (arguments.size() < 2) throw refuse();
        for (StringView& argument : arguments) argument = scan::Trim(argument);

        const Ptr<LangPackRecord> owner = FindOwner(arguments[0]);
        const StringView source = owner && !owner->To.IsEmpty() ? owner->To[0] : arguments[0];
        const std::int64_t size = Length(source);
        const std::int64_t start = JInteger::ParseInt(arguments[1]) + (arguments[1].starts_with(u'-') ? size : -1);
        std::int64_t length = size - start;
        if (arguments.size() > 2) {
            length = JInteger::ParseInt(arguments[2]) + (arguments[2].starts_with(u'-') ? length : 0);
        }
        if (start < 0 || length < 0 || start + length > size) throw refuse();
        return source.substr(start, length);
    }

    LangPackRecords& records_;
    std::map<int, Ptr<LangPackRecord>> owners_;  // for the records that share another's texts
};

}  // namespace

void ResolveFormulas(LangPackRecords& records) { Resolver(records).Run(); }

}  // namespace morvo
