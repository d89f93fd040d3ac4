// Which names from the settings file may name a file in a storage folder.
#include "downloader/listing/plain_file_name.h"

#include <gtest/gtest.h>

namespace {

// Checks pelmora::IsPlainFileName against a table of names, each paired with whether it should be
// accepted. Accepted rows include inner dots and blanks, device names inside longer words, port
// number ten and a superscript four. Rejected rows cover reserved punctuation, trailing dots or
// blanks, device names with or without extension, port digits zero to nine and superscripts one to
// three, console names ending in a dollar sign, bidirectional marks, separators, the parent name,
// and percent-encoded forms of several of these. Each NameCase row becomes one parameterised test.
struct NameCase {
  const char* name;
  // The candidate name; QString::fromUtf16 rows carry characters outside ASCII.
  QString fileName;
  // Expected result of IsPlainFileName for fileName.
  bool plain;
};

// Makes gtest print a failing case by its label rather than as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class PlainFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileName, HoldsOnEveryPlatformAndShowsAsWritten) {
  EXPECT_EQ(pelmora::IsPlainFileName(GetParam().fileName), GetParam().plain);
}

// The name generator turns each row's name into its test name, so every name must be unique and
// use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, PlainFileName,
    ::testing::Values(
        NameCase{"Archive", "rn3_dkis0101.lzh", true}, NameCase{"InnerDots", "a.b.lzh", true},
        NameCase{"InnerBlank", "a b.lzh", true},
        NameCase{"DeviceNameInsideAWord", "console.lzh", true},
        NameCase{"PortNumberTen", "COM10.lzh", true},
        NameCase{"SuperscriptFourIsNoPort", QString::fromUtf16(u"COM\u2074.lzh"), true},
        NameCase{"ConsoleWithoutDollar", "CONIN.lzh", true}, NameCase{"LessThan", "a<b.lzh", false},
        NameCase{"GreaterThan", "a>b.lzh", false}, NameCase{"Colon", "c:a.lzh", false},
        NameCase{"Quote", "a\"b.lzh", false}, NameCase{"Bar", "a|b.lzh", false},
        NameCase{"Question", "a?.lzh", false}, NameCase{"Star", "*.lzh", false},
        NameCase{"EncodedStar", "a%2A.lzh", false}, NameCase{"TrailingDot", "a.lzh.", false},
        NameCase{"TrailingBlank", "a.lzh ", false},
        NameCase{"EncodedTrailingBlank", "a.lzh%20", false}, NameCase{"Con", "CON", false},
        NameCase{"ConWithExtension", "con.lzh", false}, NameCase{"Nul", "Nul.txt", false},
        NameCase{"Aux", "aux", false}, NameCase{"Prn", "PRN.lzh", false},
        NameCase{"Com1", "COM1.lzh", false}, NameCase{"Lpt9", "lpt9", false},
        NameCase{"Com0", "COM0.lzh", false}, NameCase{"Lpt0", "lpt0", false},
        NameCase{"ComSuperscriptOne", QString::fromUtf16(u"COM\u00B9.lzh"), false},
        NameCase{"ComSuperscriptTwo", QString::fromUtf16(u"com\u00B2"), false},
        NameCase{"LptSuperscriptThree", QString::fromUtf16(u"LPT\u00B3.txt"), false},
        NameCase{"ConsoleInput", "CONIN$", false},
        NameCase{"ConsoleOutputWithExtension", "conout$.lzh", false},
        NameCase{"EncodedConsoleOutput", "CONOUT%24.lzh", false},
        NameCase{"DeviceBlankBeforeExtension", "CON .lzh", false},
        NameCase{"RightToLeftOverride", QString::fromUtf16(u"a\u202Ehzl.exe"), false},
        NameCase{"LeftToRightMark", QString::fromUtf16(u"a\u200E.lzh"), false},
        NameCase{"Isolate", QString::fromUtf16(u"a\u2067b.lzh"), false},
        NameCase{"ArabicLetterMark", QString::fromUtf16(u"a\u061C.lzh"), false},
        NameCase{"EncodedOverride", "a%E2%80%AEhzl.exe", false},
        NameCase{"Separator", "a/b.lzh", false}, NameCase{"Parent", "..", false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
