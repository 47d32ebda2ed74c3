/*
 * Checks the JSON value type from both sides: what it writes, and what it gives back for text or
 * access that does not fit. Most cases go through parse or toString and compare the result with a
 * literal. Nothing here expects an exception: broken text, missing members and wrong types must
 * come back as null or empty values.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "json/JsonBox.h"

namespace {

using namespace std::string_literals;
using JsonBox::Array;
using JsonBox::Object;
using JsonBox::parse;
using JsonBox::Value;

TEST(JsonBox, WritesMembersInOrderAndReadsBackWhatItWrote) {
    // The members stand out of order to show that writing sorts them by key. The s suffix keeps
    // the NUL in the text, and 3.0 must keep its fraction.
    const Value value = Object{{"z", Array{1, -2.5, 3.0, true, nullptr, Object{}, Array{}}},
                               {"a\"", "한글 \\ \n\0"s},
                               {"m", Object{{"big", 1LL << 40}}}};
    EXPECT_EQ(value.toString(),
              R"({"a\"":"한글 \\ \u000a\u0000","m":{"big":1099511627776},"z":[1,-2.5,3.0,true,null,{},[]]})");
    EXPECT_EQ(parse(value.toString()), value);
    EXPECT_EQ(parse(value.toString(true)), value);
    EXPECT_EQ(value["m"].toString(true), "{\n\t\"big\": 1099511627776\n}");
}

TEST(JsonBox, WritesValidJsonWhateverItHolds) {
    // A byte that UTF-8 never uses, a cut three-byte character, an overlong NUL, a surrogate and a
    // cut four-byte character.
    for (const char* text : {"a\xFF", "a\xED\x95", "a\xC0\x80", "a\xED\xA0\x80", "a\xF0\x9F"}) {
        EXPECT_TRUE(parse(Value(text).toString()).getString().starts_with("a\uFFFD")) << text;
    }
    EXPECT_EQ(Value(Array{NAN, INFINITY}).toString(), "[null,null]");
}

TEST(JsonBox, ReadsAMissingMemberOrAWrongTypeAsEmpty) {
    const Object reply = parse(R"({"text": "12", "number": 1, "list": [1]})").getObject();
    EXPECT_EQ(reply["text"].getInt(), 0);
    EXPECT_EQ(reply["number"].getString(), "");
    EXPECT_FALSE(reply["number"].getBoolean());
    EXPECT_TRUE(reply["list"].getObject().empty());
    EXPECT_TRUE(reply["text"].getArray().empty());
    EXPECT_TRUE(reply["missing"]["deeper"].isNull());
    EXPECT_EQ(reply.size(), 3U);
}

TEST(JsonBox, KeyedAccessForWritingMakesAnObjectAndItsMember) {
    Value value = "not an object";
    value["b"]["c"] = 1;
    // Even this look at "a" adds it, as null, because value is not const.
    EXPECT_TRUE(value["a"].isNull());
    EXPECT_EQ(value.toString(), R"({"a":null,"b":{"c":1}})");
}

TEST(JsonBox, GivesTheNearestIntForNumbersThatDoNotFit) {
    // Past the range the result stops at its end; within it the fraction is cut, so -7.9 gives -7,
    // not -8.
    for (const auto& [text, expected] : {std::pair{"2147483648", INT_MAX},
                                         {"-2147483649", INT_MIN},
                                         {"18446744073709551615", INT_MAX},
                                         {"1e300", INT_MAX},
                                         {"-1e300", INT_MIN},
                                         {"-7.9", -7}}) {
        EXPECT_EQ(parse(text).getInt(), expected) << text;
    }
}

TEST(JsonBox, ParsesBrokenOrBottomlessTextAsNull) {
    // Well formed, but nested 100,000 deep, where unlimited recursion could exhaust the stack.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {""s, "{"s, R"({"a":1,})"s, R"({"a":1} x)"s, "[1 2]"s, "\"\xFF\""s, R"("\ud800")"s, "1e999"s, bottomless}) {
        EXPECT_TRUE(parse(text).isNull()) << text.substr(0, 20);
    }
}

}  // namespace
