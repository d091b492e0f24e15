#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace haldrim::test {

using Json = nlohmann::ordered_json;

// Our JSON as a reader other than our own sees it: one document, nothing
// after it but blanks, every object's keys in the order written. A key that
// stands twice in an object fails the test, since a reader keeps only one.
// Discarded when the text is no JSON at all.
inline Json readJson(const std::string& text) {
    std::vector<std::set<std::string>> openObjects;
    const Json::parser_callback_t noteKeys = [&openObjects, &text](int, Json::parse_event_t event,
                                                                   Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == Json::parse_event_t::key &&
                   !openObjects.back().insert(parsed.get<std::string>()).second) {
            ADD_FAILURE() << "the key " << parsed << " stands twice in an object of " << text;
        }
        return true;
    };
    Json json = Json::parse(text, noteKeys, false);
    EXPECT_FALSE(json.is_discarded()) << "not one JSON document: " << text;
    return json;
}

// How json differs from shape, one line each: an object of shape has exactly
// those keys in that order, an array [T] any number of elements of shape T and
// [T, n] exactly n; a string names the type of a value ("integer", "number",
// "string", "boolean", "integer or null").
inline void addShapeFaults(const Json& json, const Json& shape, const std::string& at,
                           std::vector<std::string>& faults) {
    const auto fault = [&](const std::string& what) {
        faults.push_back(at + ": " + what + ", not " + json.dump());
    };
    if (shape.is_string()) {
        const std::string type = shape.get<std::string>();
        const bool fits = (type == "integer" && json.is_number_integer()) ||
                          (type == "number" && json.is_number()) || (type == "string" && json.is_string()) ||
                          (type == "boolean" && json.is_boolean()) ||
                          (type == "integer or null" && (json.is_number_integer() || json.is_null()));
        if (!fits) {
            fault(type);
        }
    } else if (shape.is_object()) {
        if (!json.is_object()) {
            fault("an object");
            return;
        }
        std::vector<std::string> keys;
        std::vector<std::string> expectedKeys;
        for (const auto& [key, value] : json.items()) {
            keys.push_back(key);
        }
        for (const auto& [key, value] : shape.items()) {
            expectedKeys.push_back(key);
            if (json.contains(key)) {
                addShapeFaults(json[key], value, at + "/" + key, faults);
            }
        }
        if (keys != expectedKeys) {
            fault("the keys " + Json(expectedKeys).dump());
        }
    } else if (shape.is_array()) {
        if (!json.is_array()) {
            fault("an array");
            return;
        }
        if (shape.size() == 2 && json.size() != shape[1].get<std::size_t>()) {
            fault(std::to_string(shape[1].get<std::size_t>()) + " elements");
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            addShapeFaults(json[i], shape[0], at + "/" + std::to_string(i), faults);
        }
    }
}

inline std::vector<std::string> shapeFaults(const Json& json, const Json& shape) {
    std::vector<std::string> faults;
    addShapeFaults(json, shape, "", faults);
    return faults;
}

}  // namespace haldrim::test
