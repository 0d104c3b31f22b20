/*
 * Checks text formatting with printf patterns, which must never fail on a bad pattern, and line
 * breaking that respects whole UTF-8 characters.
 */
#include "Core/Lang.h"
#include "Rules/Ids.h"
#include "support/FaultLog.h"

#include <gtest/gtest.h>

using namespace tilewander;

namespace {

TEST(Lang, FormatsLikePrintf) {
    // The enumerator prints as its number, and the argument left over is ignored.
    EXPECT_EQ(Lang::format("%03d %s %.1f%% %d", 7, std::string("级"), 1.5f, ItemId::Hammer, "surplus"),
              "007 级 1.5% 4001");
}

TEST(Lang, ShowsAPatternThatDoesNotFitAsItStands) {
    ExpectFault fault("does not fit");
    // Too few arguments, a forbidden conversion, a wrong type and a lone percent sign: each
    // returns the pattern itself and logs one fault, as does the text given to %d below, which
    // makes 5.
    for (const char* pattern : {"%d and %d", "%n", "%f", "100%"})
        EXPECT_EQ(Lang::format(pattern, 5), pattern);
    EXPECT_EQ(Lang::format("%d", "text"), "%d");
    EXPECT_EQ(fault.count(), 5);
}

TEST(Lang, BreaksLinesOnlyBetweenCharacters) {
    // A break follows each full line, even the last, while a shorter last line gets none.
    EXPECT_EQ(Lang::insertEnter("一二三四五六", 3), "一二三\n四五六\n");
    // Two ASCII letters take the room of one wide character, so "ab一二" fills a width of 3.
    EXPECT_EQ(Lang::insertEnter("ab一二三", 3), "ab一二\n三");
    EXPECT_EQ(Lang::insertEnter("×一🍬二", 2), "×一\n🍬二\n");
    // A break already in the text starts the count afresh.
    EXPECT_EQ(Lang::insertEnter("一\n二三四", 2), "一\n二三\n四");
    // The character takes three bytes, from 1 to 3, so the next would start at 4, the end, where a
    // further call stays.
    EXPECT_EQ(Lang::nextCharacter("a一", 1), 4u);
    EXPECT_EQ(Lang::nextCharacter("a一", 4), 4u);
}

} // namespace
