#include "checks/expression.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "vek/vekload.h"

namespace vek {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// What the exported entry hands back: the result or the message.
std::string answer(const std::string& expression, const char* name = "x", const char* prefix = "") {
    std::array<char, VEK_RESULT_CAPACITY> result{"untouched"};
    std::array<char, VEK_MESSAGE_CAPACITY> message{};
    int status = 7;
    int flag = 7;
    const int returned = C_evaluate_expression(prefix, name, expression.c_str(), result.data(), nullptr, &status,
                                               message.data(), nullptr, &flag);
    const bool failed = message[0] != '\0';
    EXPECT_THAT((std::array{returned, status, flag}), failed ? ElementsAre(2, -1, 0) : ElementsAre(0, 0, -1));
    return failed ? message.data() : result.data();
}

class Expression : public testing::Test {
    void SetUp() override { evaluateExpression(""); }  // forgets the variables of earlier tests
};

TEST_F(Expression, ComputesByPrecedence) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},
        {" ;,; ", 0},
        {"12. + .5 + 1.5e2 + 25E-1", 165},
        {"1e99999999999", std::numeric_limits<double>::infinity()},
        {"1e-99999999999 + 0e99999999999", 0},
        {"1 + 2 * 3 - (4 - 5)", 8},
        {"10 - 4 - 3 + 16 / 4 / 2", 5},
        {"2**3**2", 512},
        {"-2**2", -4},
        {"2**-+1", 0.5},
        {"!0 + !(-1) + !!5", 2},
        {"!3 == 1", 0},
        {"3 > 2 > 1", 0},
        {"(1 <= 1) + (1 >= 1) + (1 < 1) + (1 != 1)", 2},
        {"2 == 2 < 3", 0},
        {"5 || 0 && 0", 1},
        {"sqrt(-1) && .5", 1},
        {"1 ? 2 : 0 ? 3 : 4", 2},
        {"a = b = 3, a += 5; a -= 2; a *= b; a /= 4;", 4.5},
        {"a += a = 2", 4},
        {"a = 2; a==2", 1},
        {"0 && (a = 1); 1 || (b = 2); 0 ? c = 4 : 0; a + b + c", 7},
        {"sin = 0; cos (sin)", 1},
        {"fmod(7, fabs(-4))", 3},
        {"atan2(1, 0)", std::numbers::pi / 2},
        {"/*/ one\n*/ 1 // and\n\t+\r\f\v/**/2", 3},
    };
    for (const auto& [text, value] : cases) {
        const auto evaluation = evaluateExpression(text);
        ASSERT_TRUE(evaluation) << text;
        EXPECT_DOUBLE_EQ(evaluation->value, value) << text;
    }
}

TEST_F(Expression, ListsItsOwnVariablesInByteOrder) {
    EXPECT_FALSE(evaluateExpression("earlier +"));
    EXPECT_THAT(evaluateExpression("b = a1 < exp(a) + _c + B + a").value().variables,
                ElementsAre("B", "_c", "a", "a1", "b"));
}

// The text begins with "x = ", so an expression's first character is in column 5. A syntax error stands after the
// character that cannot continue the text, any other error after its phrase.
TEST_F(Expression, SaysWhatIsWrongAndWhere) {
    const std::pair<const char*, std::string> cases[] = {
        {"1/0", "Divide by Zero at line 1, column 8"},
        {"1/-(2-2) &", "Divide by Zero at line 1, column 13"},
        {"y /= 0", "Divide by Zero at line 1, column 11"},
        {"SIN(1)", "Unknown Function at line 1, column 11"},
        {"sin()", "Wrong Number of Arguments at line 1, column 10"},
        {"fmod(1,2,3)", "Wrong Number of Arguments at line 1, column 16"},
        {".", "Missing digit at line 1, column 7"},
        {"1e+", "Missing digit at line 1, column 9"},
        {"1e 5", "Unexpected ' ' at line 1, column 8"},
        {"1e\n", "Unexpected '\\n' at line 2, column 1"},
        {"1+", "Unexpected ';' at line 1, column 8"},
        {"1+=2", "Unexpected '=' at line 1, column 8"},
        {"1?2:y=3", "Unexpected '=' at line 1, column 11"},
        {"!-1", "Unexpected '-' at line 1, column 7"},
        {"(1,2)", "Unexpected ',' at line 1, column 8"},
        {"sin(1,)", "Unexpected ')' at line 1, column 12"},
        {"a bc", "Unexpected 'b' at line 1, column 8"},
        {"1 2", "Unexpected digit at line 1, column 8"},
        {"1 // no newline", "Unexpected eof at line 1, column 21"},
        {"1 /* open", "Unexpected eof at line 1, column 15"},
        {"\\", "Unexpected input at line 1, column 6"},
        {"\n \t\r\f\v\xe9", "Unexpected input at line 2, column 11"},
        {"2**31", "Result Out of Range at line 1, column 11"},
        {"sqrt(-1)", "Result Out of Range at line 1, column 14"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(answer(text), message + '\n') << text;
}

TEST_F(Expression, HasLimits) {
    const auto variables = [](int count) {
        std::string text = "0";
        for (int i = 1; i < count; ++i) text += "+v" + std::to_string(i);
        return text;
    };
    EXPECT_EQ(answer(std::string(999, 'n')), "0");
    EXPECT_THAT(answer(std::string(1000, 'n')), StartsWith("Character Stack Overflow"));
    EXPECT_THAT(answer("sin(" + repeated("1,", 199) + "1)"), StartsWith("Wrong Number of Arguments"));
    EXPECT_THAT(answer("sin(" + repeated("1,", 200) + "1)"), StartsWith("Argument Stack Full"));
    EXPECT_EQ(answer(repeated("fabs(1)+", 5000) + "0"), "5000");

    evaluateExpression("");
    EXPECT_EQ(answer(variables(100)), "0");
    EXPECT_THAT(answer(variables(101)), StartsWith("Symbol Table Full"));
}

TEST_F(Expression, RefusesDeepNestingOfEveryKind) {
    EXPECT_TRUE(evaluateExpression(repeated("(", 128) + "1" + repeated(")", 128)));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(evaluateExpression(repeated("(", 129) + "1" + repeated(")", 129)));
    for (const char* opening : {"(", "-", "+", "!", "2**", "a=", "sin(", "1?", "1?1:"}) {
        EXPECT_THAT(answer(repeated(opening, 100'000)), StartsWith("Parser stack overflow at line 1")) << opening;
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                StartsWith("\nParser stack overflow, line 1, column 130\n"));
}

TEST_F(Expression, ExportedEntryTruncatesAndRemembers) {
    EXPECT_EQ(answer("7/2"), "3");
    EXPECT_EQ(answer("-x", "y"), "-3");
    EXPECT_EQ(answer("-2**31 - .5"), "-2147483648");
    EXPECT_EQ(answer("k * 2", "z", "k = 4;"), "8");
    EXPECT_EQ(answer("5", "w", "pre_"), "untouched");

    EXPECT_THAT(answer("1 &"), StartsWith("Unexpected '&'"));
    EXPECT_EQ(answer("x + pre_w", "y"), "6");
}

}  // namespace
}  // namespace vek
