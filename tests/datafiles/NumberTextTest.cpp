/*
 * Checks NumberText's conversions against fixed expectations. FloatToText has to produce the same
 * text as printf's "%#.9g". ReadInt reads a sign and digits in decimal, '%' binary or '$' hex, and
 * stops at the first character that cannot continue the number. Decimal overflow clamps to the int
 * limits. ReadFloat reads a standard decimal conversion. The last test switches LC_NUMERIC to a
 * decimal-comma locale to show that neither direction uses the C locale.
 */
#include "datafiles/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace {

struct FloatTextCase {
    float value;
    const char* text;
};

TEST(NumberText, FloatsAreWrittenWithNineSignificantDigits) {
    // 123456789.0f is stored as 123456792, and the '#' flag keeps the trailing point. 1e9 would
    // need ten digits before the point, so it switches to exponent form.
    const FloatTextCase cases[] = {
        {0.7f, "0.699999988"},     {1.0f, "1.00000000"},        {60.0f, "60.0000000"},
        {0.0f, "0.00000000"},      {-2.5f, "-2.50000000"},      {0.05f, "0.0500000007"},
        {0.001f, "0.00100000005"}, {0.0001f, "9.99999975e-05"}, {123456789.0f, "123456792."},
        {1e9f, "1.00000000e+09"},  {3.4e38f, "3.39999995e+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::FloatToText(c.value), c.text) << c.text;
}

TEST(NumberText, FloatTextMatchesPrintfOverManyValues) {
    // The hand-made formatting must agree with "%#.9g" wherever the exponent switches.
    char buf[64];
    // These values sit where %g changes form (exponent below -4 or at least 9). 1e-4f stays fixed,
    // 9.9999e-5f does not, and 9.99999999e8f rounds up to 1e9 and so takes an exponent.
    for (float v : {9.99999999e8f, 1e-4f, 9.9999e-5f, 0.5e-4f, 99999.99f, 1.5e-38f, -7e7f, 1e8f}) {
        std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(v));
        EXPECT_EQ(NumberText::FloatToText(v), buf);
    }
}

struct IntCase {
    const char* text;
    int value;
};

TEST(NumberText, IntegersAreReadUpToTheFirstBadCharacter) {
    // "%102" stops at the '2' and reads binary 10, which is 2. Hex is taken as a 32-bit pattern,
    // so "$FFFFFFFF" gives -1 instead of clamping. "- 5" gives 0 because the sign must touch a
    // digit.
    const IntCase cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"+8", 8},
        {"%101", 5},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"12abc", 12},
        {"0.9", 0},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"%102", 2},
        {"7\r", 7},
        {"\t3", 3},
        {"99999999999999999999999", std::numeric_limits<int>::max()},
        {"-99999999999999999999999", std::numeric_limits<int>::min()},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::ReadInt(c.text), c.value) << '"' << c.text << '"';
}

struct FloatCase {
    const char* text;
    float value;
};

TEST(NumberText, FloatsAreReadWithAStandardDecimalConversion) {
    const FloatCase cases[] = {
        {"0.5", 0.5f}, {" +1.25", 1.25f}, {"-.5", -0.5f},        {"3e2", 300.0f},  {"2.5x", 2.5f}, {"", 0.0f},
        {"x1", 0.0f},  {"1.5\r", 1.5f},   {"0.699999988", 0.7f}, {"1e-999", 0.0f}, {"--1", 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(NumberText::ReadFloat(c.text), c.value) << '"' << c.text << '"';
    // Overflow in either direction gives an infinity, while "1e-999" above underflows to zero.
    EXPECT_EQ(NumberText::ReadFloat("1e999"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberText::ReadFloat("-1e39"), -std::numeric_limits<float>::infinity());
}

TEST(NumberText, ResultsDoNotDependOnTheCLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The string setlocale returns may be overwritten by the next setlocale call, so it is copied
    // before the locale changes.
    const std::string saved = old ? old : "C";
    // The test packages install every locale (locales-all).
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        << "no locale with a decimal comma is installed";
    // Confirms that the switch took effect, so the checks below really run under a comma locale.
    EXPECT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(NumberText::FloatToText(0.7f), "0.699999988");
    EXPECT_FLOAT_EQ(NumberText::ReadFloat("2.5"), 2.5f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
