/*
 * Reads the arguments and options of a statement as text, numbers or choices. Each numeric getter
 * ends in ToNumber, so an expression works wherever a number does, and bad input throws through
 * Fail with the statement's place and verb.
 */
#include "pack/art/statement.h"

#include <cmath>

#include "game/base.h"
#include "pack/art/expression.h"

namespace quendrast::pack {
namespace {

// Sines and thirds come out a hair below the whole number that they mean.
int RoundDown(double value) { return ToInt(std::floor(value + 1e-4)); }

}  // namespace

const std::string& Statement::Word(int index) const {
    if (index >= Count()) Fail("needs at least " + std::to_string(index + 1) + " arguments");
    return words[index];
}

// 2.99995 gives 3, while -1.5 gives -2, since it rounds down and not toward zero.
int Statement::Int(int index) const { return RoundDown(Number(index)); }

std::optional<std::string> Statement::Option(const std::string& name) const {
    const auto found = options.find(name);
    return found == options.end() ? std::nullopt : std::optional(found->second);
}

// `missing` stands in only for an absent option; one whose text is not a number fails.
double Statement::NumberOption(const std::string& name, double missing) const {
    return Has(name) ? ToNumber(options.at(name)) : missing;
}

int Statement::IntOption(const std::string& name, int missing) const { return RoundDown(NumberOption(name, missing)); }

double Statement::ToNumber(const std::string& text) const {
    const std::optional<double> value = Evaluate(text);
    if (!value) Fail("\"" + text + "\" is not a number");
    return *value;
}

// Callers get an index, so the order of `choices` matters as much as the words.
int Statement::Choose(const std::string& word, std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, word);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string message = "\"" + word + "\" is none of:";
    for (const std::string_view choice : choices) message.append(" ").append(choice);
    Fail(message);
}

// Empty text gives no pieces and a closing separator adds none, but a gap counts: "a,,b" gives
// "a", "" and "b".
std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        pieces.emplace_back(text.substr(0, text.find(separator)));
        text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
    }
    return pieces;
}

}  // namespace quendrast::pack
