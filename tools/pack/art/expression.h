#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendrast::pack {

// The value of arithmetic such as "3*(2+1)" or "i%2?4:0"; nothing if the text is no expression.
std::optional<double> Evaluate(std::string_view text);
std::string NumberToText(double value);

// The same well-mixed number for the same two inputs, on every machine.
unsigned Scramble(int a, int b);

}  // namespace quendrast::pack
