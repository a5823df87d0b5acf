/*
 * Checks how single values render under a spec, and how Format fills placeholders in a text.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace nv {
namespace {

// Halves round away from zero, by the decimal digits a float shows: 2.675f gives 2.68 though it is
// stored slightly lower. A result that rounds to zero loses its minus sign. In "0070" the 7 is
// literal and the zeros take digits, so 10, padded to 010, gives 0170. Text ignores a numeric
// spec.
TEST(Format, RendersEverySpec) {
    const struct {
        FormatArg value;
        const char* spec;
        const char* text;
    } kCases[] = {
        {6.5f, "", "6.5"},
        {0.001f * 100000, "", "100"},
        {87 * 0.1, "", "8.7"},
        {double{0.1f}, "", "0.100000001490116"},
        {true, "", "True"},
        {7, "00", "07"},
        {123, "00", "123"},
        {-7, "000", "-007"},
        {1, "0070", "0071"},
        {10, "0070", "0170"},
        {2.675f, "0.00", "2.68"},
        {0.004f, "0.00", "0.00"},
        {-0.004f, "0.00", "0.00"},
        {9.96f, "0.#", "10"},
        {0.05f, "0.#", "0.1"},
        {999.95f, "###,##0.0", "1,000.0"},
        {0, "###,##0", "0"},
        {-1234567, "n0", "-1,234,567"},
        {123456792.0f, "n0", "123,456,792"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
        {2.5f, "f0", "3"},
        {3, "F2", "3.00"},
        {5, "D3", "005"},
        {233, "x4", "00e9"},
        {"07", "0000", "07"},
        {DateTime(2018, 2, 6), "yyyyMMdd", "20180206"},
    };
    for (const auto& [value, spec, text] : kCases) EXPECT_EQ(value.Render(spec), text) << spec;
}

TEST(Format, LeavesWhatItCannotFillAsWritten) {
    EXPECT_EQ(Format("{1}{0:00}{1} {{0}}", 3, "x"), "x03x {0}");
    // In turn: no such argument, an integer spec on a float, an unknown spec, a name for an index,
    // and a missing brace.
    EXPECT_EQ(Format("{2} {0:D2} {0:q} {key} {0", 1.5f), "{2} {0:D2} {0:q} {key} {0");
}

}  // namespace
}  // namespace nv
