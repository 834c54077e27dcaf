#include "core/CsvTable.h"
#include "core/ErrorOf.h"
#include "core/SkillInfo.h"

#include <gmock/gmock.h>

namespace Noruk::Core {

TEST(CsvTable, ReadsQuotesLineEndsAndComments) {
    const struct {
        std::string_view body;
        std::vector<std::string> rows;
    } cases[] = {
        {"1,\"x,y\"", {"1|x,y"}},
        {"\"say \"\"hi\"\"\",a\"b\"c", {"say \"hi\"|abc"}},
        {"\"open,\nto the end", {"open,\nto the end|"}},
        {"1\r\n2\r3\n\r4\n", {"1|", "2|", "3|", "4|"}},
        {"\"two\r\nlines\", padded ,extra", {"two\r\nlines| padded "}},
        {"#no\n\"#no\"\n #yes\n  \n,", {" #yes|", "|"}},
    };
    for (const auto& [body, expected] : cases) {
        const CsvTable table = CsvTable::Parse("\xEF\xBB\xBF#a, b \n" + std::string(body));
        std::vector<std::string> rows;
        rows.reserve(table.RowCount());
        for (int row = 0; row < table.RowCount(); ++row) {
            rows.push_back(table.GetRaw(row, "#a") + "|" + table.GetRaw(row, "b"));
        }
        EXPECT_EQ(rows, expected) << body;
    }
}

TEST(CsvTable, ReadsTypedCells) {
    const CsvTable table = CsvTable::Parse("n,n,x,flag,element\n0, +7 ,\"1,234.5e1\",TRUE,Fire\n,,,false,3\n,,,,wATER");
    EXPECT_EQ(table.GetInt(0, "n"), 7);
    EXPECT_EQ(table.GetDouble(0, "x"), 12345);
    EXPECT_TRUE(table.GetBool(0, "flag"));
    EXPECT_FALSE(table.GetBool(1, "flag"));
    EXPECT_EQ(table.GetEnum<SkillElement>(0, "element"), SkillElement::Fire);
    EXPECT_EQ(table.GetEnum<SkillElement>(1, "element"), SkillElement::Wind);
    EXPECT_EQ(table.GetEnum<SkillElement>(2, "element", true), SkillElement::Water);
}

TEST(CsvTable, ErrorsNameTheColumnAndTheDataRow) {
    const CsvTable table = CsvTable::Parse("id,power\na,1.5\n# comment\nb,6\n\nc, abc \nd");
    EXPECT_ERROR(table.GetDouble(2, "power"), "format: 표 값이 수이(가) 아니다: power 열, 데이터 3번째 줄 = 'abc'");
    EXPECT_ERROR(table.GetInt(0, "power"), "format: 표 값이 정수이(가) 아니다: power 열, 데이터 1번째 줄 = '1.5'");
    EXPECT_ERROR(table.GetBool(3, "power"), "format: 표 값이 true/false이(가) 아니다: power 열, 데이터 4번째 줄 = ''");
    EXPECT_ERROR(table.GetEnum<SkillElement>(1, "power"),
                 "format: 표 값이 SkillElement이(가) 아니다: power 열, 데이터 2번째 줄 = '6'");
    EXPECT_ERROR(table.Get(0, "Power"), "key: 열이 없다: Power");
    EXPECT_ERROR(CsvTable::Parse("\xEF\xBB\xBF"), "format: 표가 비었다");
}

} // namespace Noruk::Core
