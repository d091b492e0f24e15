#pragma once

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "JsonReading.h"

namespace haldrim::test {

// A figure's text shows the float that the JSON number holds as a double.
inline constexpr int kAsFloat = -1;

// One figure of the text output and the JSON value it shows.
struct Figure {
    Figure(std::string at, int rounding = 0) : pointer(std::move(at)), decimals(rounding) {}

    // A JSON pointer; "#" stands for the index of the match in a repeated pattern.
    std::string pointer;
    // The decimals the text rounds the figure to, or kAsFloat; a string is shown whole.
    int decimals;
};

// A pattern of the text output whose groups show figures, one each. With "#"
// in its pointers it matches once per element of the array, within the block
// of lines from section to the next blank line.
struct Shown {
    Shown(std::string regex, std::vector<Figure> shows, std::string within = {})
        : pattern(std::move(regex)), figures(std::move(shows)), section(std::move(within)) {}

    std::string pattern;
    std::vector<Figure> figures;
    std::string section;
};

// The value at pointer equals the figure shown: a string whole, a whole
// number exactly, any other number rounded as the text rounds it.
inline void expectShownFigure(const Json& json, const std::string& pointer, const std::string& shown,
                              int decimals) {
    const Json::json_pointer at(pointer);
    ASSERT_TRUE(json.contains(at)) << pointer << " missing in " << json.dump();
    const Json& value = json.at(at);
    if (value.is_string()) {
        EXPECT_EQ(value.get<std::string>(), shown) << pointer;
        return;
    }
    ASSERT_TRUE(value.is_number()) << pointer << " is " << value.dump() << ", the text shows " << shown;
    const std::string digits = shown.starts_with('+') ? shown.substr(1) : shown;
    double figure = 0.0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), figure);
    ASSERT_EQ(read.ptr, digits.data() + digits.size()) << pointer << ": the text shows " << shown;
    const double x = value.get<double>();
    if (decimals == kAsFloat) {
        EXPECT_EQ(static_cast<double>(static_cast<float>(x)), x)
            << pointer << " is no float: " << value.dump();
        EXPECT_EQ(static_cast<float>(x), static_cast<float>(figure)) << pointer << ": " << value.dump();
    } else if (value.is_number_integer()) {
        EXPECT_EQ(x, figure) << pointer << ": the text shows " << shown;
    } else {
        const double halfUnit = 0.5 * std::pow(10.0, -decimals);
        EXPECT_LE(std::abs(x - figure), halfUnit * (1.0 + 1e-9))
            << pointer << " is " << value.dump() << ", the text shows " << shown;
    }
}

// The lines from the first that starts with heading to the next blank line.
inline std::string sectionOf(const std::string& text, const std::string& heading) {
    const std::size_t start = text.find("\n" + heading);
    if (start == std::string::npos) {
        ADD_FAILURE() << "no " << heading << " in\n" << text;
        return {};
    }
    const std::size_t end = text.find("\n\n", start + 1);
    return text.substr(start, end == std::string::npos ? end : end - start + 1);
}

// Each figure that shown finds in text equals the value of json it shows.
inline void expectShown(const Json& json, const std::string& text, const Shown& shown) {
    const std::regex pattern(shown.pattern);
    const bool repeated = shown.figures.front().pointer.find('#') != std::string::npos;
    if (!repeated) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(text, match, pattern)) << shown.pattern << " not in\n" << text;
        for (std::size_t i = 0; i < shown.figures.size(); ++i) {
            expectShownFigure(json, shown.figures[i].pointer, match[i + 1].str(), shown.figures[i].decimals);
        }
        return;
    }
    const std::string section = sectionOf(text, shown.section);
    const std::string& first = shown.figures.front().pointer;
    const Json& array = json.at(Json::json_pointer(first.substr(0, first.find("/#"))));
    std::size_t index = 0;
    for (auto match = std::sregex_iterator(section.begin(), section.end(), pattern);
         match != std::sregex_iterator(); ++match, ++index) {
        for (std::size_t i = 0; i < shown.figures.size(); ++i) {
            std::string pointer = shown.figures[i].pointer;
            pointer.replace(pointer.find('#'), 1, std::to_string(index));
            expectShownFigure(json, pointer, (*match)[i + 1].str(), shown.figures[i].decimals);
        }
    }
    EXPECT_EQ(index, array.size()) << shown.section << " lists " << index << " of " << array.dump();
}

}  // namespace haldrim::test
