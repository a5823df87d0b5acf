#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nv::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

// Works out the ${...} formulas of a drawing. Every value is text, read as a number or a colour where one is
// needed. Mistakes throw std::invalid_argument, to which the caller adds the place.
class Calculator {
public:
    std::string Evaluate(std::string_view formula, const Variables& variables);

    // The text with each ${formula} replaced by its value.
    std::string Fill(std::string_view text, const Variables& variables);

    std::string Call(std::string_view function, const std::vector<std::string>& arguments);

    // The SVG elements of the gradients that formulas have asked for so far.
    const std::string& Gradients() const { return m_gradients; }

private:
    std::string Gradient(std::string_view element, std::string_view geometry,
                         const std::vector<std::string>& stops);

    std::string m_gradients;
    std::map<std::string, size_t> m_gradientNumbers;
};

double ToNumber(std::string_view value);

// Reads a colour as formulas do (#rgb, #rgba, #rrggbb or #rrggbbaa), and throws std::invalid_argument for
// anything else.
void CheckColour(std::string_view value);

// Everything is true but the empty text and 0.
bool IsTrue(std::string_view value);

}  // namespace nv::bake
