/*
 * Works out arithmetic held in text, and writes and scrambles numbers. Evaluate runs a Parser over
 * the text: Conditional calls Binary, Binary calls Operand, and Operand goes back to Conditional
 * for what stands in brackets, while what has been read is taken off the front of rest_. A failure
 * is no exception but a flag that stays set. It makes Take refuse everything, so the parser winds
 * down, and Parse then returns nothing.
 */
#include "pack/art/expression.h"

#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "core/math/jmath.h"
#include "game/base.h"

namespace quendrast::pack {
namespace {

struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(double, double);
};

// Longer symbols come before their prefixes.
constexpr Operator OPERATORS[] = {
    {"||", 1, [](double a, double b) -> double { return a || b; }},
    {"&&", 2, [](double a, double b) -> double { return a && b; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"//", 5, [](double a, double b) { return std::floor(a / b); }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return a - b * std::floor(a / b); }},
};

std::optional<double> Call(std::string_view name, const std::vector<double>& a) {
    if (a.size() == 1 && name == "abs") return std::abs(a[0]);
    if (a.size() == 1 && name == "round") return std::round(a[0]);
    if (a.size() == 1 && name == "floor") return std::floor(a[0]);
    if (a.size() == 1 && name == "sqrt") return std::sqrt(a[0]);
    if (a.size() == 1 && name == "sin") return std::sin(JMath::ToRadians(a[0]));
    if (a.size() == 1 && name == "cos") return std::cos(JMath::ToRadians(a[0]));
    if (a.size() == 2 && name == "min") return std::min(a[0], a[1]);
    if (a.size() == 2 && name == "max") return std::max(a[0], a[1]);
    // Gives 0 up to one less than the second argument, the same each time for the same first one;
    // max keeps the divisor from being 0.
    if (a.size() == 2 && name == "rand") return Scramble(ToInt(a[0]), 0) % std::max(ToInt(a[1]), 1);
    // Wraps round the choices: pick(4,10,20,30) takes 4 % 3 = 1 and gives 20.
    if (a.size() >= 2 && name == "pick") return a[1 + static_cast<unsigned>(ToInt(a[0])) % (a.size() - 1)];
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    std::optional<double> Parse() {
        const double value = Conditional();
        // Text left over counts as a failure, so 3px and a 2 + 3 written with spaces are no
        // expressions, and neither is 1/0.
        return failed_ || !rest_.empty() || !std::isfinite(value) ? std::nullopt : std::optional(value);
    }

private:
    bool Take(std::string_view symbol) {
        if (failed_ || !rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) { failed_ |= !Take(symbol); }

    double Conditional() {
        const double condition = Binary(1);
        if (!Take("?")) return condition;
        const double yes = Conditional();
        Expect(":");
        const double no = Conditional();
        return condition != 0 ? yes : no;
    }

    double Binary(int lowest) {
        double value = Operand();
        while (true) {
            const auto* op =
                std::ranges::find_if(OPERATORS, [&](const Operator& o) { return rest_.starts_with(o.symbol); });
            if (op == std::end(OPERATORS) || op->precedence < lowest || !Take(op->symbol)) return value;
            // The right side takes only operators that bind tighter, so equal ones group from the
            // left: 8-3-2 is 3. In 2+3*4 it reads 3*4 first, which gives 14.
            value = op->apply(value, Binary(op->precedence + 1));
        }
    }

    double Operand() {
        if (Take("-")) return -Operand();
        if (Take("+")) return Operand();
        if (Take("!")) return Operand() == 0;
        if (Take("(")) {
            const double value = Conditional();
            Expect(")");
            return value;
        }
        return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0])) ? Function() : Number();
    }

    double Number() {
        double value = 0;
        // The fixed format takes no exponent: 1e3 reads as 1 and leaves e3, which makes Parse
        // fail.
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value, std::chars_format::fixed);
        failed_ |= error != std::errc();
        rest_.remove_prefix(end - rest_.begin());
        return value;
    }

    double Function() {
        // Without a bracket the name is the whole rest and Expect fails, so ordinary words are not
        // taken for arithmetic.
        const std::string_view name = rest_.substr(0, rest_.find('('));
        rest_.remove_prefix(name.size());
        Expect("(");
        std::vector<double> arguments;
        do {
            if (!failed_) arguments.push_back(Conditional());
        } while (Take(","));
        Expect(")");
        const std::optional<double> value = Call(name, arguments);
        failed_ |= !value;
        return value.value_or(0);
    }

    std::string_view rest_;
    bool failed_ = false;
};

}  // namespace

std::optional<double> Evaluate(std::string_view text) { return Parser(text).Parse(); }

std::string NumberToText(double value) {
    char digits[400];
    // Six decimals hide rounding noise, so 0.1+0.2 is written 0.3, and adding 0.0 turns -0 into 0.
    const double tidy = std::round(value * 1e6) / 1e6 + 0.0;
    return {digits, std::to_chars(digits, std::end(digits), tidy, std::chars_format::fixed).ptr};
}

unsigned Scramble(int a, int b) {
    // Unsigned arithmetic wraps, and the 1 keeps two zeros from staying 0 through every step.
    unsigned bits = a * 0x9E3779B1u + b * 0x85EBCA77u + 1;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return bits ^ bits >> 15;
}

}  // namespace quendrast::pack
