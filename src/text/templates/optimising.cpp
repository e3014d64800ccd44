// Shortens a template, so that a translator meets each text once.

#include "core/config.h"
#include "core/log.h"
#include "core/text/jlocale.h"
#include "host/host.h"
#include "text/language/language_state.h"

namespace morvo {
namespace {

// A text as a name and the level or sign at its end: "Camera" and "+2".
struct NameElement {
    // Splits before the longest tail of digits, signs and Roman numeral characters; base() turns
    // the reverse position into the one just after the last name character. The record must have a
    // source text. A source such as "+2" leaves Text empty.
    explicit NameElement(const LangPackRecord& record) : Id(record.Id) {
        const String& source = record.From[0];
        const auto end = std::find_if(source.rbegin(), source.rend(), IsLocalize).base();
        Text.assign(source.begin(), end);
        Footer.assign(end, source.end());
    }

    // True for a character of the name itself, which ends the footer when read from the back.
    static bool IsLocalize(char16_t c) { return !scan::IsDigit(c) && c != u'+' && c != u'-' && (c < u'Ⅰ' || c > u'Ⅹ'); }

    int Id;
    String Text;
    String Footer;
};

int LengthOf(const Array<String>& texts) {
    int length = 0;
    for (const String& text : texts) length += Length(text);
    return length;
}

// Nothing where only `name` has a footer, which a plain reference would lose.
std::optional<String> FormulaFor(const NameElement& name, const NameElement& earlier) {
    // With "Camera+1" earlier and "Camera+2" now, this gives =MID(key,1,-2)&'+2', where key is the
    // earlier record's and 2 is the length of "+1".
    if (!earlier.Footer.empty())
        return Concat(u"=MID(", RecordKey(earlier.Id), u",1,-", Length(earlier.Footer), u")&'", name.Footer, u"'");
    return name.Footer.empty() ? std::optional(u"=" + RecordKey(earlier.Id)) : std::nullopt;
}

std::optional<host::RegexMatch> Find(const String& pattern, StringView text) {
    return host::Get().GetRegex().Compile(pattern)->Find(text);
}

// Group 2 is the value.
std::optional<host::RegexMatch> FindHeaderRow(StringView text, StringView key) {
    // Group 1 takes in the key, the comma and whatever quotes are there, so AdoptHeader can put it
    // back unchanged before a new value. The value stops at a quote or the line's end, and a
    // closing quote stays outside the match.
    return Find(Concat(u"(\"?", key, u"\"?,\"?)([^\"\\r\\n]*)"), text);
}

String HeaderValue(StringView text, StringView key) {
    const auto row = FindHeaderRow(text, key);
    return row ? row->groups[2] : String();
}

// How well a pack suits the user: 2 for their language and country, 1 for their language.
int ScoreOf(StringView pack) {
    const String locale = scan::ToLower(JLocale::GetDefault().ToString());
    const String code = scan::ToLower(HeaderValue(pack, u"@language"));
    // For the locale "pt-br", a pack of "pt-BR" scores 2, "pt" scores 1 and "pt-PT" scores 0,
    // since only the locale is cut at its hyphen.
    return code == locale ? 2 : code == scan::Before(locale, u'-') ? 1 : 0;
}

// Holds the template's records and shortens them in place. ReferToRepeatedNames has to run before
// DrawOnShippedPacks, because AdoptTexts passes over records that already refer to another, and
// Write comes last, as it sorts the rows by the marks that both leave on the records.
class Optimizer {
public:
    // The header is all that precedes the first numbered row, without the line break between them;
    // with no such row it is the whole of `data`.
    Optimizer(const String& data, const String& templateSource) : header_(data.substr(0, data.find(u"\n\"#"))) {
        const LangPackRecords places = ReadTemplate(templateSource).records;
        for (const auto& record : ReadLangPackRecords(data)) {
            if (!record) continue;
            records_.Add(record);
            lengthBefore_ += LengthOf(record->To);
            // A record whose number the template lacks stays in the pack with what was read from
            // `data`. For the others the template supplies the file and source texts, by which
            // AdoptTexts later looks for equals.
            if (!places.HasIndex(record->Id) || !places[record->Id]) continue;
            record->File = places[record->Id]->File;
            record->Positions = places[record->Id]->Positions;
            record->From = places[record->Id]->From;
        }
    }

    void ReferToRepeatedNames() {
        TextMap<Ref<LangPackRecord>> firstUses;
        for (const auto& record : records_) {
            // A formula stands for one text, so records of several texts are left alone.
            if (record->From.Size() != 1 || record->To.Size() != 1) continue;
            const NameElement name(*record);
            if (name.Text.empty()) continue;
            // emplace keeps the first record under a name, and that one never becomes a formula
            // itself, so references don't chain.
            const auto [first, isNew] = firstUses.emplace(name.Text, record);
            const auto formula = isNew ? std::nullopt : FormulaFor(name, NameElement(*first->second));
            if (!formula) continue;
            Replace(*record, {*formula});
            // A bare pointer, valid as long as records_ holds the earlier record.
            record->RefRecord = first->second.get();
        }
    }

    // Each folder of the archive holds the packs of another game, with that game's template.
    void DrawOnShippedPacks(const JarInflater& archive) {
        std::map<String, std::pair<int, String>> best;  // by folder: a score and an entry
        for (const String& entry : archive.GetFiles()) {
            const auto slash = entry.rfind(u'/');
            if (slash == String::npos || !entry.ends_with(u".csv")) continue;
            const int score = ScoreOf(ReadTextFile(archive.GetData(entry).value()));
            // A new folder starts at score 0 with no entry, so a pack that scores 0 is never
            // chosen; of equal scores the first listed stays.
            if (auto& chosen = best[entry.substr(0, slash)]; score > chosen.first) chosen = {score, entry};
        }
        // The map runs in order of folder names, so where several folders have a fitting pack, a
        // later one overrides the header values, the suffix and the texts taken from an earlier
        // one.
        for (const auto& [folder, chosen] : best) {
            if (chosen.first == 0) continue;
            const String pack = ReadTextFile(archive.GetData(chosen.second).value());
            AdoptHeader(pack);
            // Only the letters after the last underscore count: "pack_fr.csv" gives "fr". A name
            // of another form leaves the suffix as it was.
            if (const auto suffix = Find(u"_([a-zA-Z]+)\\.csv$", chosen.second)) fileFooter_ = suffix->groups[1];
            AdoptTexts(pack, ReadTextFile(archive.GetData(folder + u"/language_pack_template_ja.txt").value()));
        }
    }

    Language::OptimizedPack Write(bool separate) const {
        Language::OptimizedPack result{.fileFooter = fileFooter_, .text = header_};
        for (const auto& record : records_) {
            // A reference follows the record it names, so that both land in the same file; its own
            // RefOther is not consulted.
            const bool copied = record->RefRecord ? record->RefRecord->RefOther : record->RefOther;
            (separate && copied ? result.copyText : result.text) += WriteRecordRows(record->Id, record->To);
        }
        // The second file needs a header of its own. Without rows it stays empty, which tells
        // MakeLangPackTemplate that there is no second file.
        if (!result.copyText.empty()) result.copyText.insert(0, header_);
        if (Config::PRINT) {
            Log::Info(Concat(u"言語パックの最適化:", lengthBefore_, u" => ", lengthBefore_ - lengthSaved_, u" 文字 (-",
                             DivOrZero(lengthSaved_ * 100, lengthBefore_), u"%)"));
        }
        return result;
    }

private:
    void Replace(LangPackRecord& record, Array<String> texts) {
        // The outgoing texts must be measured before the assignment overwrites them.
        lengthSaved_ += LengthOf(record.To);
        record.To = std::move(texts);
    }

    void AdoptHeader(StringView pack) {
        for (StringView key : {u"@title", u"@language", u"@author"}) {
            // The row is looked up afresh for each key, since a replacement of another length
            // shifts the positions of those behind it.
            if (const auto row = FindHeaderRow(header_, key))
                header_.replace(row->begin, row->end - row->begin, row->groups[1] + HeaderValue(pack, key));
        }
    }

    void AdoptTexts(StringView pack, StringView templateSource) {
        LangPackTemplate other = ReadTemplate(templateSource);
        for (const auto& translated : ReadLangPackRecords(pack)) {
            if (!translated || !other.records.HasIndex(translated->Id) || !other.records[translated->Id]) continue;
            // A formula names a record by its number in the other pack, where the same number may
            // mean another text here, so a record with any formula is not taken over.
            if (std::ranges::none_of(translated->To, [](const String& text) { return text.starts_with(u'='); }))
                other.records[translated->Id]->To = translated->To;
        }
        for (const auto& record : records_) {
            if (record->RefRecord) continue;
            const LangPackRecords& candidates = other.files[record->File];
            // Records are matched by file and source texts, not by number. All source texts must
            // agree, so a record of several texts is taken over whole or not at all.
            const auto twin = std::ranges::find_if(candidates, [&](const auto& candidate) {
                return !candidate->To.IsEmpty() && candidate->From == record->From;
            });
            if (twin == candidates.end()) continue;
            Replace(*record, (*twin)->To);
            record->RefOther = true;
        }
    }

    String header_;
    LangPackRecords records_;  // in number order, without gaps
    std::optional<String> fileFooter_;
    int lengthBefore_ = 0;
    int lengthSaved_ = 0;
};

}  // namespace

Language::OptimizedPack Language::OptimizeLanguagePack(const String& data, const String& templateSource,
                                                       bool separate) {
    Optimizer optimizer(data, templateSource);
    optimizer.ReferToRepeatedNames();
    // Without the archive the pack still gets its references, and keeps its own header and no
    // suffix.
    if (const auto archive = OpenResourceArchive(LANGUAGE_ARCHIVE)) optimizer.DrawOnShippedPacks(*archive);
    return optimizer.Write(separate);
}

}  // namespace morvo
