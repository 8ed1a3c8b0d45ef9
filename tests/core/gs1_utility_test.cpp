/*
 * Checks the identifier tables and the parser that measures the last value of a GS1 string.
 * Identifiers have two, three or four digits, and the parser relies on their being told apart by
 * their first digits.
 */
#include "vornask/core/gs1_utility.h"

#include <gmock/gmock.h>

namespace vornask {
namespace {

using namespace GS1Utility;

TEST(GS1Utility, KnowsTheLengthsOfIdentifiers) {
    for (const int identifier : {0, 1, 10, 17, 21, 37, 99}) EXPECT_TRUE(Is2DigitAI(identifier)) << identifier;
    for (const int identifier : {240, 400, 414, 420}) EXPECT_TRUE(Is3DigitAI(identifier)) << identifier;
    for (const int digits : {310, 392, 700, 800}) EXPECT_TRUE(Is4DigitAI(digits)) << digits;
    // No identifier is the beginning of another.
    for (int digits = 0; digits < 1000; ++digits) {
        // Four-digit identifiers are recognised by their first three digits: 310 stands for 3103
        // as well.
        EXPECT_LE(Is2DigitAI(digits / 10) + Is3DigitAI(digits) + Is4DigitAI(digits), 1) << digits;
    }
}

TEST(GS1Utility, TheSerialFieldIsTheLastValue) {
    // Either ^1 or the byte 0x1D ends a value of variable length, so the 21 inside LOT21 starts no
    // field. A value cut short, an unknown identifier or a separator at the end gives 0. The
    // literal is split after \x1D because the digits that follow would otherwise join the escape.
    const std::pair<const char*, int> cases[] = {
        {"^121ABC001", 6},
        {"^1"
         "0109506000134352"
         "17261231"
         "210042",
         4},
        {"^1"
         "10LOT21^1"
         "21001",
         3},
        {"^1"
         "10LOT21\x1D"
         "25012",
         2},
        {"^1"
         "3103000189"
         "8004123456",
         6},
        {"^1"
         "00106141411234567897",
         18},
        {"^1"
         "0109506",
         0},
        {"^1"
         "21001^1",
         0},
        {"^1"
         "55123",
         0},
        {"^1", 0},
    };
    for (const auto& [data, length] : cases) EXPECT_EQ(GetSerialFieldLength(data), length) << data;
}

}  // namespace
}  // namespace vornask
