#include <gtest/gtest.h>

#include "vornask/templates/variable_kinds.h"

namespace vornask {
namespace {

TEST(TagAttributes, AreFoundByTheirExactNameBehindASeparator) {
    const struct {
        const char* tag;
        const char* value;
    } cases[] = {
        {"[T:Name(a);]", "a"},
        {"[T:Data(x);Name(a;b(c));Name(d);]", "a;b(c)"},
        {"[T:Name(\"a b\");]", "a b"},
        {"[T:Name(\"open);]", "ope"},
        {"[T:Name(\");]", ""},
        {"[T:Data(x;Name(inner);Name(a);]", "inner"},
        {"[T:Data(Name(x);]", ""},
        {"[T: Name(a);name(b);Names(c);MyName(d);]", ""},
        {"[T:Data(x);;Name(a);]", ""},
        {"[T;Name(a);]", ""},
        {":Name(a);]", ""},
        {"[T:Name(a", ""},
        {"[T:Name", ""},
        {"[T:", ""},
    };
    for (const auto& [tag, value] : cases) EXPECT_EQ(PctVariable::GetPctDataField(tag, "Name"), value) << tag;

    EXPECT_EQ(PctVariable::GetPctDataField("[T:(a);]", nullptr), "");
    EXPECT_EQ(PctVariable::GetPctDataFieldInt("[T:N(\"-12mm\");]", "N"), -12);
    EXPECT_EQ(PctVariable::GetPctDataFieldInt("[T:N(5);]", "M"), 0);
}

TEST(TagAttributes, AreRemovedThroughTheNextQuotedEnding) {
    const struct {
        const char* text;
        const char* left;
    } cases[] = {
        {"[T:A(1);Data(\"x\");B(2);]", "[T:A(1);B(2);]"},
        {"[T:Data(x);B(2);]", "[T:Data(x);B(2);]"},
        {"[T:Data(x);B(\"2\");]", "[T:]"},
        {"[T:B(\"2\");]", "[T:B(\"2\");]"},
    };
    for (const auto& [text, left] : cases) {
        OString edited = text;
        PctVariable::RemovePctDataField(edited, nullptr);
        PctVariable::RemovePctDataField(edited, "Data");
        EXPECT_EQ(edited, left);
    }
}

TEST(Variable, DetectsNumbersByWholeCharacters) {
    const std::pair<const char16_t*, int> cases[] = {
        {u"-1,234.5", 1}, {u"", 1}, {u"12a", 0}, {u"+1", 0}, {u"\u0131", 0}};
    for (const auto& [data, type] : cases) {
        PctVariable variable;
        variable.SetDisplayData(data);
        EXPECT_EQ(variable.DetectVarType(), type) << variable.GetDisplayData().ToUtf8();
    }
}

TEST(TemplateVariable, BecomesACounterOfItsBaseTypeWhenSerialized) {
    const struct { int type, base, counter; } cases[] = {{0, 0, 2}, {1, 1, 3}, {2, 0, 2}, {3, 1, 3}, {4, 4, 3}};
    for (const auto& [type, base, counter] : cases) {
        PctVariable_Template variable;
        variable.SetVarType(type);
        variable.UpdateSerializedVariableType();
        EXPECT_EQ(variable.GetVarType(), type);
        EXPECT_EQ(PctVariable::GetBaseVarType(type), base);
        EXPECT_EQ(variable.IsNumberType(), base != 0);
        EXPECT_EQ(variable.IsCounterType(), type == counter);

        variable.SetIsSerialized(true);
        variable.UpdateSerializedVariableType();
        EXPECT_EQ(variable.GetVarType(), counter);
    }
}

TEST(TemplateVariable, TakesItsPromptFromItsNames) {
    const struct {
        const char *prompt, *title, *result;
    } cases[] = {{"Ask", "Title", "Ask"}, {"", "Title", "Title"}, {"", "", "Name"}, {"", "^Title", ""}};
    for (const auto& [prompt, title, result] : cases) {
        PctVariable_Template variable;
        variable.SetPellatrixFieldName("Name");
        variable.SetFieldName(title);
        variable.SetPromptName(prompt);
        variable.ConfigurePromptData();
        EXPECT_EQ(variable.GetPromptName(), result);
        EXPECT_EQ(variable.GetUsingPellatrixPromptNaming(), variable.GetPromptName() == "Name");
        EXPECT_TRUE(variable.GetIsPrompted());
    }
}

TEST(DateTimeVariable, KeepsTheLastOffset) {
    const struct {
        const char* list;
        int unit;
        const char *amount, *source;
    } cases[] = {
        {"", 0, "", ""},
        {"years:1", 1, "1", ""},
        {"months:2;", 2, "2", ""},
        {"weeks:-3", 3, "-3", ""},
        {"years:1;days:$Shelf$", 4, "1", "Shelf"},
        {"hours:$", 5, "", ""},
        {"minutes:1:30", 6, "1:30", ""},
        {"days:1;seconds:9", 7, "9", ""},
        {"days:1;Days:2", 0, "2", ""},
    };
    for (const auto& [list, unit, amount, source] : cases) {
        PctVariable_DateTime clock;
        clock.SetOffsets(list);
        EXPECT_EQ(clock.GetOffsetUnit(), unit) << list;
        EXPECT_EQ(clock.GetOffsetAmount(), amount) << list;
        EXPECT_EQ(clock.GetSourceVar(), source) << list;
    }
}

TEST(OffsetVariable, KeepsItsOperationUnlessGivenOneSign) {
    const std::pair<const char*, int> steps[] = {{"++", 0}, {" +", 0}, {"+", 1},    {"-", 2},
                                                 {"*", 3},  {"/", 4},  {nullptr, 4}};
    PctVariable_Offset offset;
    for (const auto& [sign, operation] : steps) {
        offset.SetOpType(sign);
        EXPECT_EQ(offset.GetOpType(), operation);
        EXPECT_EQ(offset.HasOffset(), operation != 0);
    }
}

}  // namespace
}  // namespace vornask
