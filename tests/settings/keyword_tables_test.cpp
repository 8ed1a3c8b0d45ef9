/*
 * Goes through the tables of setting keywords to find repeats, and pins their totals so that an
 * entry can't be added or lost unnoticed.
 */
#include "settings/keyword_tables.h"

#include <set>
#include <string_view>

#include <gtest/gtest.h>

namespace vornask {
namespace {

TEST(KeywordTables, HoldTheWholeVocabularyWithoutRepeats) {
    int entries = 0;
    int aliases = 0;
    for (const KeywordTable& table : SettingKeywordTables()) {
        // A new set for each table, so one keyword may stand in two tables.
        std::set<std::string_view> seen;
        for (const Keyword& entry : table) {
            EXPECT_TRUE(seen.insert(entry.keyword).second) << entry.keyword;
            ++entries;
            aliases += std::string_view(entry.keyword) != entry.alias;
        }
    }
    EXPECT_EQ(SettingKeywordTables().size(), 53u);
    EXPECT_EQ(entries, 321);
    EXPECT_EQ(aliases, 44);
    EXPECT_STREQ(SettingKeywordTables()[2][4].alias, "ThermalTransferTibbonSaveA");
}

}  // namespace
}  // namespace vornask
