/*
 * Pins down how a Value is written to a save file, read back from a line and used in scene code.
 * Writing goes through formatNumber, while reading goes through Value::parse, which is told the
 * kind to expect and gives nullopt for a line that does not fit. Once a Value is held, asking it
 * for another kind gives a neutral answer instead of an error. The last test mixes kinds in one
 * array and checks some of the numbers behind the named slots.
 */
#include "shell/value.h"

#include <gtest/gtest.h>

#include "shell/hints.h"
#include "shell/items.h"
#include "shell/slots.h"

namespace creek {
namespace {

TEST(Value, NumbersAreWrittenAsTheSaveFilesWriteThem) {
    // Numbers keep at most 14 significant digits and lose trailing zeros. 123456789012346 has 15
    // digits, so it is rounded and takes an exponent, while 12345678901234 just fits. Negative
    // zero loses its sign.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {600000, "600000"},
        {200.0 / 464.0, "0.43103448275862"},
        {1.0 / 3.0, "0.33333333333333"},
        {2.0 / 3.0, "0.66666666666667"},
        {-20, "-20"},
        {123456789012346.0, "1.2345678901235e+14"},  // more than 14 digits
        {12345678901234.0, "12345678901234"},
        {0.25, "0.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.number), c.text) << c.number;
        EXPECT_EQ(Value(c.number).toString(), c.text);
    }
}

TEST(Value, LinesAreReadOnlyAsTheirKind) {
    using Kind = Value::Kind;
    // The kind decides, not the look of the line: "true" is a flag, a text, or no number at all.
    // An empty line is a valid text but nothing else. Numbers may have spaces around them or one
    // plus sign, but hex, nan, inf and overflow are refused.
    const struct {
        const char* line;
        Kind kind;
        std::optional<Value> read;
    } cases[] = {
        {"true", Kind::boolean, true},
        {"false", Kind::boolean, false},
        {"1", Kind::boolean, std::nullopt},
        {"True", Kind::boolean, std::nullopt},
        {"", Kind::boolean, std::nullopt},
        {"600000", Kind::number, 600000},
        {"0.43103448275862", Kind::number, 0.43103448275862},
        {" 7 ", Kind::number, 7},
        {"+5", Kind::number, 5},
        {"-20", Kind::number, -20},
        {"1e3", Kind::number, 1000},
        {"true", Kind::number, std::nullopt},
        {"", Kind::number, std::nullopt},
        {"5x", Kind::number, std::nullopt},
        {"+-5", Kind::number, std::nullopt},
        {"nan", Kind::number, std::nullopt},
        {"inf", Kind::number, std::nullopt},
        {"1e999", Kind::number, std::nullopt},
        {"0x10", Kind::number, std::nullopt},
        {"kv_frontofhouse", Kind::text, "kv_frontofhouse"},
        {"true", Kind::text, "true"},
        {"", Kind::text, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Value::parse(c.line, c.kind), c.read) << '"' << c.line << '"';
}

TEST(Value, WrongKindReadsAsNeutral) {
    const Value number = 3;
    const Value flag = true;
    const Value text = "kv_bedroom";

    EXPECT_FALSE(number);  // a number slot tested as a flag is never "set"
    EXPECT_FALSE(text);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(Value(false));
    EXPECT_EQ(flag.number(), 0);
    EXPECT_EQ(text.integer(), 0);
    EXPECT_EQ(number.text(), "");
    EXPECT_EQ(flag.text(), "");

    EXPECT_TRUE(number == 3);
    EXPECT_TRUE(number == 3.0);
    EXPECT_FALSE(number == true);
    // Comparison needs equal kinds as well as equal values, so a 1 never passes for true.
    EXPECT_FALSE(Value(1) == true);
    EXPECT_FALSE(Value(true) == 1);
    EXPECT_FALSE(Value("3") == 3);
    EXPECT_TRUE(text == "kv_bedroom");
    EXPECT_TRUE(text == std::string("kv_bedroom"));
    EXPECT_TRUE(text != "kv_kitchen");
    EXPECT_TRUE(3 == number);
    // integer() cuts towards zero, so -19.7 gives -19, not -20. 1e12 does not fit an int and reads
    // as 0.
    EXPECT_EQ(Value(-19.7).integer(), -19);
    EXPECT_EQ(Value(1e12).integer(), 0);
}

TEST(Value, SlotsReadNaturallyInSceneCode) {
    Value slots[3];
    slots[1] = true;
    slots[2] = 7;
    // slots[0] has not been assigned yet and tests as false, so the branch runs and stores 7 + 1 =
    // 8.
    if (slots[1] && !slots[0]) slots[0] = slots[2].integer() + 1;
    EXPECT_EQ(slots[0], 8);
    EXPECT_TRUE(slots[0].isNumber());
    // A slot has no fixed kind: assigning a string turns the number slot into text.
    slots[2] = std::string("page3");
    EXPECT_TRUE(slots[2].isText());
    // The named slots, items and hints live together without clashing.
    EXPECT_EQ(catFoodTaken + catFood + hintGetPastSwan + mushroomPosition(1), 223 + 70 + 7 + 20);
    // Tests also use these numbers to pick a line of gamedata.txt, so changing one would make
    // existing saves read from the wrong slot.
    EXPECT_EQ(birdBoxButtonLit(12), 98);
    EXPECT_EQ(capPlacedPlayed(3), 221);
}

}  // namespace
}  // namespace creek
