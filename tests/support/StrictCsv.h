/*
 * Reads CSV text into rows of fields for tests, reporting each departure from the strict form as a
 * test failure. The checks don't stop the reading, so one call can report several faults along
 * with their positions.
 */
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace haldrim::test {

using CsvRows = std::vector<std::vector<std::string>>;

// A strict reader: every row must end in CR LF, a quote may only open a
// field or stand doubled inside a quoted one.
inline CsvRows readCsv(std::string_view text) {
    CsvRows rows(1, std::vector<std::string>(1));
    std::size_t i = 0;
    while (i < text.size()) {
        // Fetched anew on each turn, since adding a field or a row can move the strings and leave
        // an older reference dangling.
        std::string& field = rows.back().back();
        const char c = text[i];
        if (c == '"') {
            EXPECT_TRUE(field.empty()) << "quote inside a field at " << i;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    // A doubled quote stands for one, and a single one closes the field: "a""b" in
                    // quotes reads as a"b. Commas and line breaks before the closing quote belong
                    // to the field.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        break;
                    }
                } else {
                    field += text[i];
                }
            }
            EXPECT_LT(i, text.size()) << "unclosed quote";
            ++i;
            EXPECT_TRUE(i == text.size() || text[i] == ',' || text[i] == '\r')
                << "text after a quote at " << i;
        } else if (c == ',') {
            rows.back().emplace_back();
            ++i;
        } else if (c == '\r') {
            EXPECT_EQ(text.substr(i, 2), "\r\n") << "a CR without LF at " << i;
            i += 2;
            // The last CR LF ends a row without opening another, so "a", CR, LF is one row and not
            // two.
            if (i < text.size()) {
                rows.emplace_back(1);
            }
        } else {
            EXPECT_NE(c, '\n') << "a bare LF at " << i;
            field += c;
            ++i;
        }
    }
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    return rows;
}

}  // namespace haldrim::test
