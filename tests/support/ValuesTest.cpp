#include <gmock/gmock.h>

#include "support/Decimal.h"
#include "support/Files.h"
#include "support/IpAddress.h"
#include "support/Text.h"
#include "tests/fixtures/TemporaryFolder.h"

namespace {

using namespace std::string_literals;
using namespace Support;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Decimal, ReadsSignsAndBlanksAndTellsBadFormFromOverflow) {
    EXPECT_EQ(ReadDecimal<int>(" \t+007\n"), 7);
    EXPECT_EQ(ReadDecimal<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(ReadDecimal<std::uint32_t>("4294967295"), UINT32_MAX);
    for (const auto* text : {"", " ", "-", "+-1", "1 2", "1.0", "0x10", "1e3"}) {
        EXPECT_THROW(ReadDecimal<int>(text), FormatError) << text;
    }
    for (const auto* text : {"2147483648", "-2147483649", "18446744073709551617"}) {
        EXPECT_THROW(ReadDecimal<int>(text), OverflowError) << text;
    }
    EXPECT_EQ(TryReadDecimal<std::uint16_t>("-1"), std::nullopt);
}

TEST(IpAddress, ReadsLeadingZerosAsDecimalAndRefusesEverythingElse) {
    EXPECT_EQ(IpAddress::Parse("192.168.010.009").Text(), "192.168.10.9");
    EXPECT_EQ(IpAddress::Parse("0:0::0001").Text(), "::1");
    for (const auto& text : {""s, "1.2.3"s, "1.2.3.4.5"s, "1..3.4"s, "1.2.3.256"s, "1.2.3.+4"s, " 1.2.3.4"s,
                             "0x7f.0.0.1"s, "1.2.3.4:80"s, "localhost"s, "::1\0x"s}) {
        EXPECT_THROW(IpAddress::Parse(text), FormatError) << text;
    }
}

TEST(Text, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("##a####b", "##"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ","), ElementsAre(""));
}

TEST(Text, KnowsBlanksCaseAndCharactersBeyondAscii) {
    EXPECT_TRUE(IsBlank(" \t\r\n\u00A0\u3000"));
    EXPECT_FALSE(IsBlank(" \xFF "));
    EXPECT_EQ(ToUpper("a\u00E9"), "A\u00C9");
    EXPECT_EQ(ToLower("A\u00C9"), "a\u00E9");
    EXPECT_FALSE(ContainsIgnoringCase("D\u0130SC", "disc"));
    EXPECT_THAT(Characters("e\u0301\U0001F600\xFF!"), ElementsAre("e\u0301", "\U0001F600", "\xFF", "!"));
}

TEST(Text, SpellsOutControlCharactersButNotTheTab) {
    std::string line;
    AppendVisibly(line, "a\r\n\t\x1B\x7F\u009B\u00E9");
    EXPECT_EQ(line, "a\\x0D\\n\t\\x1B\\x7F\\x9B\u00E9");
}

TEST(Text, EncodesUtf16WithSurrogatePairs) {
    EXPECT_EQ(ToUtf16("<\u20AC\U0001F600"), "<\0\xAC\x20\x3D\xD8\x00\xDE"s);
    EXPECT_THROW(ToUtf16("\xE2\x82"), FormatError);
}

TEST(Failure, NamesTheKindAndThePlaceOfTheThrow) {
    try {
        throw ClosedError("gone");
    } catch (...) {
        EXPECT_THAT(Failure::Current().Description(),
                    HasSubstr("Support.ClosedError: gone\n  at tests/support/ValuesTest.cpp:"));
    }
}

TEST(Files, AReplacedFileIsPrivateAndLeavesNothingBehindEvenOnFailure) {
    namespace fs = std::filesystem;
    const Fixtures::TemporaryFolder folder;
    const auto file = folder.Path() / "new" / "file";
    const std::string content(100'000, '\0');
    EXPECT_THROW(ReadFile(file), IoError);

    ReplaceFile(file, "old");
    ReplaceFile(file, content);
    EXPECT_EQ(ReadFile(file), content);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_THROW(ReplaceFile(file.parent_path(), "a folder is in the way"), IoError);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
