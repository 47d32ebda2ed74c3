/*
 * Checks how texts are put together and how numbers are read from them: log lines with bare per
 * cent signs as placeholders, printf-style formatting cut at a fixed length, and integers that
 * stop at the limits of int.
 */
#include "foundation/text/Numbers.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"
#include "json/JsonBox.h"
#include "support/EngineTest.h"

using testing::ThrowsMessage;

namespace {

using Log = EngineTest;

TEST_F(Log, PutsAnArgumentAtEachBarePerCentSign) {
    RV::RVLog("100%% done");
    // The "d" stays as text, since the sign alone is the placeholder, and the "%" inside the
    // argument is not scanned again.
    RV::RVLog("% %d", "50%", 342);
    RV::RVLog("%%% and %", 0.5F, 1e6F);
    RV::RVLog("%", JsonBox::Object{{"a", 1}});
    EXPECT_THAT(takeDiagnostics(), testing::ElementsAre("100% done", "50% 342d", "%0.5 and 1e+06", R"({"a":1})"));
}

TEST_F(Log, RefusesAFormatThatDoesNotMatchItsArguments) {
    EXPECT_THAT([] { RV::RVLog("% %", 1); },
                ThrowsMessage<std::runtime_error>("invalid format string: missing arguments"));
    EXPECT_THAT([] { RV::RVLog("%", 1, 2); }, ThrowsMessage<std::runtime_error>("extra arguments provided to printf"));
}

TEST(Formatting, CutsALongResultAt255Characters) {
    EXPECT_EQ(RV_Util::stringWithFormat("%d%%", 42), "42%");
    // The "!" is lost without an error.
    EXPECT_EQ(RV_Util::stringWithFormat("%s!", std::string(5000, 'x').c_str()), std::string(255, 'x'));
}

TEST(Numbers, AreReadFromTheStartOfATextAndStopAtTheLimits) {
    // A leading zero does not mean octal: "-010" is -10, not -8.
    const std::vector<std::pair<const char*, int>> cases{{"", 0},
                                                         {"x1", 0},
                                                         {" \t+12.9 gold", 12},
                                                         {"-010", -10},
                                                         {"2147483648", INT_MAX},
                                                         {"-99999999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(toInt(text), number) << text;
    }
    // The view ends before the text does, so reading must stop at its length, not at a terminator.
    EXPECT_EQ(toInt(std::string_view("1234", 2)), 12);
    EXPECT_EQ(saturatingAdd(INT_MIN + 1, -2), INT_MIN);
}

}  // namespace
