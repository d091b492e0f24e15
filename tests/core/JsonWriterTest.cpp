/*
 * Drives JsonWriter through chains of calls and compares everything it wrote to the stream. Each
 * case builds one value with a fresh writer, so commas must follow from the calls made on that
 * writer alone. The cases cover empty and nested containers, escaped keys, and values written with
 * no container around them.
 */
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/JsonWriter.h"

namespace haldrim::test {
namespace {

TEST(JsonWriterTest, PutsCommasBetweenMembersAndElementsOnly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // std::function lets builders with and without captures share one table.
    const struct {
        std::function<void(JsonWriter&)> build;
        std::string json;
    } cases[] = {
        {[](JsonWriter& j) { j.beginObject().endObject(); }, "{}"},
        {[](JsonWriter& j) { j.beginArray().endArray(); }, "[]"},
        {[](JsonWriter& j) { j.beginObject().key("a").integer(1).key("b").integer(-2).endObject(); },
         R"({"a":1,"b":-2})"},
        {[](JsonWriter& j) { j.beginArray().null().boolean(true).boolean(false).endArray(); },
         "[null,true,false]"},
        {[](JsonWriter& j) {
             // The second inner array needs a comma although nothing has been written inside it
             // yet.
             j.beginArray().beginArray().endArray().beginArray().integer(3).endArray().endArray();
         },
         "[[],[3]]"},
        {[](JsonWriter& j) {
             // Closing the inner object must bring back the outer one's state: y follows o and
             // takes a comma, while x, first in its own object, takes none.
             j.beginObject()
                 .key("o")
                 .beginObject()
                 .key("x")
                 .integer(0)
                 .endObject()
                 .key("y")
                 .integer(1)
                 .endObject();
         },
         R"({"o":{"x":0},"y":1})"},
        {[](JsonWriter& j) { j.beginObject().key("say \"hi\"").string("a\\b\n").endObject(); },
         R"({"say \"hi\"":"a\\b\u000a"})"},
        {[](JsonWriter& j) { j.integer(std::numeric_limits<std::int64_t>::max()); }, "9223372036854775807"},
        {[](JsonWriter& j) { j.beginArray().number(0.1).number(1e17).endArray(); }, "[0.1,1e+17]"},
        {[nan, infinity](JsonWriter& j) { j.beginArray().number(nan).number(-infinity).endArray(); },
         "[null,null]"},
        {[](JsonWriter& j) { j.numbers(std::vector<double>{}); }, "[]"},
        {[](JsonWriter& j) {
             // A whole list counts as one element of the array around it, so the 3 after it takes
             // a comma: [[1.5,2],3].
             j.beginArray().numbers(std::vector<double>{1.5, 2}).number(3).endArray();
         },
         "[[1.5,2],3]"},
    };
    for (const auto& c : cases) {
        // The writer is given the stream by reference, so the text is read from the stream once
        // the chain is finished.
        std::ostringstream out;
        JsonWriter json(out);
        c.build(json);
        EXPECT_EQ(out.str(), c.json);
    }
}

}  // namespace
}  // namespace haldrim::test
