// The template language: line breaks, rows, placeholders, names, variables,
// blocks and includes, each as (template, output mode, expected output) on the
// three-table fixture, under "." and "," as decimal separator.
#include <gtest/gtest.h>

#include "platform/numtext.h"
#include "tests/report/reportfixture.h"

namespace sedrano::test {
namespace {

// One table row: the label shown on failure, the template text, the value handed to SetCurrentRow,
// and the expected output, which the test turns into CR LF breaks and the current separator before
// comparing.
struct TemplateCase {
    const char* what;
    std::string tpl;
    // Cast to uint8_t before use, so 255 reaches the engine as 255, and rows past the table's
    // count are expected to read row 0.
    int mode;
    std::string expected;  // "\n" stands for CR LF; "." between digits for the separator
    // When set, its text becomes tpl/VarNames.tra and is loaded before the run; null leaves the
    // field names unrenamed.
    const char* varNames = nullptr;
};

// Joins n copies of s, and n of zero or less gives an empty string. The block-depth cases use it
// to open 255 or 256 conditions in a row.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Built once on the first call as a function-local static and shared by both separator
// instantiations, so no entry may depend on the separator.
const std::vector<TemplateCase>& Cases() {
    static const std::vector<TemplateCase> cases = {
        // Copying and line breaks.
        {"plain text", "plain <b>text</b>\nsecond", 0, "plain <b>text</b>\nsecond\n"},
        {"every break form", "a\r\nb\n\rc\r\rd\n\ne", 0, "a\nb\nc\nd\ne\n"},
        {"CR LF CR LF keeps the empty line", "a\r\n\r\nb", 0, "a\n\nb\n"},
        {"CR-only breaks lose one empty line", "a\r\r\rb", 0, "a\n\nb\n"},
        {"trailing break", "x\r", 0, "x\n"},
        {"empty template", "", 0, ""},
        {"one empty line", "\r\n", 0, "\n"},
        // Rows of the load-case table.
        {"mode 0 row", "|QD|", 0, " 1234.50\n"},
        {"mode 1 row", "|QD|", 1, "  150.00\n"},
        {"mode 2 row", "|QD|", 2, " 2500.25\n"},
        {"mode 3 row", "|QD|", 3, "  100.00\n"},
        {"row beyond the count reads row 0", "|QD|", 4, " 1234.50\n"},
        {"row 255 reads row 0", "|QD|", 255, " 1234.50\n"},
        {"#3 whatever the mode", "|QD#3|", 1, "  100.00\n"},
        {"#7 reads row 0", "|QD#7|", 2, " 1234.50\n"},
        {"#0 in mode 2", "|QD#0|", 2, " 1234.50\n"},
        {"one digit behind #", "|QD#12|", 0, "  150.00\n"},
        {"names ignore case", "|qd#2|", 0, " 2500.25\n"},
        {"single-row table in mode 2", "|QM|", 2, " 5000.00\n"},
        {"empty cell of an inactive row", "|LNR|", 1, "       0\n"},
        {"integer field", "|Aktiv| |Aktiv#1|", 0, "       1        0\n"},
        // Width and decimals.
        {"width and decimals", "|QD,12,4|", 0, "   1234.5000\n"},
        {"no decimals, never cut", "|QD,0,0||QD,3,1|", 0, "12351234.5\n"},
        {"colon separates too", "|QD:10:1|", 0, "    1234.5\n"},
        {"blanks are dropped", "| QD , 9 , 1 |", 0, "   1234.5\n"},
        {"text behind a third separator", "|QD,8,2,junk|", 0, " 1234.50\n"},
        {"decimals that do not convert", "[|QD,8,2x|]", 0, "[]\n"},
        {"empty width part", "[|QD,|][|QD,,|]", 0, "[][]\n"},
        {"hexadecimal width", "|QD,0x10||QD,x0A,1|", 0, "         1234.50    1234.5\n"},
        {"hexadecimal decimals", "|QD,10,x3||QD,9,0x1|", 0, "  1234.500   1234.5\n"},
        {"upper-case X is no hex prefix", "[|QD,0X10|]", 0, "[]\n"},
        {"width above 1024 is cut back", "|QD,5000|", 0, std::string(1017, ' ') + "1234.50\n"},
        {"decimals above 20 are cut back", "|QD,8,50|", 0, "1234.50000000000000000000\n"},
        {"expression width is taken modulo 256", "|QD+0,300,1|", 0,
         std::string(38, ' ') + "1234.5\n"},
        {"expression width with junk", "|QD+0,5x,3|", 0, "1234.50\n"},
        {"expression decimals with junk", "|QD+0,10,3x|", 0, "  1234.500\n"},
        {"expression with empty width", "|QD*2,|", 0, "2469.00\n"},
        {"expression width without digits", "|QD+0,abc,3|", 0, "1234.50\n"},
        // String fields.
        {"default parts: 8 characters from the 2nd", "|Projekt|", 0, "l\xC3\xA4ranlag\n"},
        {"decimals 0: whole text trimmed, escaped", "|Projekt,80,0|", 0,
         "Kl\xC3\xA4ranlage S\xC3\xBC"
         "d &amp; Co &lt;1&gt;\n"},
        {"characters, not bytes", "|Projekt,3,12|", 0,
         "S\xC3\xBC"
         "d\n"},
        {"decimals 1: first width characters", "|Projekt,8,1|", 0, "Kl\xC3\xA4ranla\n"},
        {"untrimmed tail", "[|Projekt,5,21|]", 0, "[&lt;1&gt;  ]\n"},
        {"width 0", "[|Projekt,0,3|]", 0, "[]\n"},
        {"start beyond the text", "[|Projekt,5,300|]", 0, "[]\n"},
        {"string field of a row", "|Bezeichn,80,0|", 3, "Rain &lt;peak&gt;\n"},
        {"date field", "|Datum|", 0, "2024-03-15\n"},
        // Names.
        {"unknown name", "|Unknown|", 0, "Unknown\n"},
        {"name starting with a digit", "|12|", 0, "\n"},
        {"unknown name keeps its case, loses blanks", "|unKnown thing|", 0, "unKnownthing\n"},
        {"lower-case function is a name", "|abs(QD)|", 0, "absQD\n"},
        {"upper-case function is an expression", "|ABS(QD)|", 0, " 1234.50\n"},
        {"empty placeholder", "x||y", 0, "xy\n"},
        {"empty placeholder beside an empty-named variable", "|=5|\n[||][| |]", 0, "[][]\n"},
        {"empty placeholder beside a field renamed to nothing", "[||]|QD|", 0, "[]QD\n", "QD=\n"},
        {"placeholder without closing bar", "a|QDx", 0, "a 1234.50\n"},
        {"without closing bar a whole character is dropped", "a|QD\xC3\xA4", 0, "a 1234.50\n"},
        {"bar at the end of the line", "a|", 0, "a\n"},
        {"ID reaches the load-case table", "|ID|", 2, "      12\n"},
        {"_ name of a float field", "|_QSR|", 0, "   42.13\n"},
        {"_ name of a load-case row", "|_SNO3an|", 2, "    9.25\n"},
        {"inner _ is an operator", "|fXNBM_C| |fXNBM_C,3|", 0, "******** ***\n"},
        {"negative value", "|XNBM|", 0, "  -12.38\n"},
        // Renaming.
        {"renamed inner _ name", "|fXNBMC| |fXNBM_C|", 0, "    0.25 ********\n",
         "fXNBM_C = fXNBMC\n"},
        {"two ID renamings", "|LCID| |PLANTID| |ID|", 2, "      12       99 ID\n",
         "ID=LCID\r\nID=PLANTID\r\n"},
        {"old name is gone, _ name of a string field prints 0", "|Bezeichn| |_BEZ|", 0,
         "Bezeichn     0.00\n", "Bezeichn=_BEZ\nNoSuchField=X\nno equals sign\n"},
        {"earlier entry wins a shared name", "|QM| |QD|", 0, " 1234.50 QD\n", "qd=QM\n"},
        // Assignments.
        {"numeric variable", "|X=QD*2|\n|X|", 0, " 2469.00\n"},
        {"string variable", "|S=\"abc\"|\n|S|", 0, "abc\n"},
        {"string variables are not escaped", "|S=\"<b>&\"||S|", 0, "<b>&\n"},
        {"failed evaluation stores 1e30", "|Y=1/0|\n|Y|", 0,
         "1000000000000000000000000000000.00\n"},
        {"blank inside an operand", "|Z=QD *2|\n|Z|", 0, "Z\n"},
        {"trailing blank", "| v = 3 |\n|V*2|", 0, "********\n"},
        {"leading blank", "|v= 3|\n|V*2|", 0, "    6.00\n"},
        {"numeric before string variable", "|A=5|\n|A=\"txt\"|\n|A|", 0, "    5.00\n"},
        {"string variables are invisible to expressions", "|T=\"5\"|\n|T+1|", 0, "********\n"},
        {"fields come before variables", "|QD=5|\n|QD|", 0, " 1234.50\n"},
        {"one quote runs to the end", "|Q=\"only one|\n|Q|", 0, "only one\n"},
        {"string between first and last quote", "|Q=a\"b\"c\"d|\n|Q|", 0, "b\"c\n"},
        {"text around an assignment stays", "x|X=1|y", 0, "xy\n"},
        {"assignment in switched-off text", "$?1=2:\n|W=7|\n$\n|W|", 0, "W\n"},
        // Blocks.
        {"block shown", "$?QD>100:\nbig\n$\nafter", 0, "big\nafter\n"},
        {"block hidden", "$?QD>100:\nbig\n$\nafter", 3, "after\n"},
        {"false inside true", "$?QD>100:\nA\n$?QD>2000:\nB\n$\nC\n$\nD", 0, "A\nC\nD\n"},
        {"true inside true", "$?QD>100:\nA\n$?QD>2000:\nB\n$\nC\n$\nD", 2, "A\nB\nC\nD\n"},
        {"true inside false", "$?QD>5000:\nA\n$?QD>1:\nB\n$\nC\n$\nD", 0, "D\n"},
        {"text before a false condition is lost", "x$?QD<0:y\nz\n$w", 0, "w\n"},
        {"text before the reopening end is lost", "$?QD<0:\nhidden$shown", 0, "shown\n"},
        {"block end while on changes nothing", "a$b\n$\nc$", 0, "ab\nc\n"},
        {"$? without colon is text", "$?QD>1 rest", 0, "QD>1 rest\n"},
        {"$# without colon prints the note", "$#note", 0, "note\n"},
        {"${ without colon is text", "${file", 0, "file\n"},
        {"comment through the colon", "$#note: after\nx$#c:", 0, " after\nx\n"},
        {"unparsable condition is false", "$?QD>:\nA\n$\nB", 0, "B\n"},
        {"condition without sign is false", "$?QD:\nA\n$\nB", 0, "B\n"},
        {"HTML sign with blanks", "$? QD &gt; 100 :\nA\n$", 1, "A\n"},
        {"placeholder behind a condition", "$?1=1:|QD|", 0, " 1234.50\n"},
        {"$ between bars in switched-off text", "$?1=2:\n|x$|QDz", 0, " 1234.50\n"},
        {"the block depth is 8 bits wide", Repeat("$?1=2:\n", 256) + "$\nX", 0, "X\n"},
        {"255 open levels stay off", Repeat("$?1=2:\n", 255) + "$\nX", 0, ""},
        // The stopping error is only a failed lookup in expressions and conditions.
        {"# without digit in an expression", "|QD#+1|", 0, "********\n"},
        {"# without digit in a condition", "$?QD#>1:\nA\n$\nB", 0, "B\n"},
        {"# without digit in switched-off text", "$?1=2:\n|QD#|\n$\nB", 0, "B\n"},
        {"# without digit in an assignment", "|V=QD#|\n|V|", 0, "V\n"},
    };
    return cases;
}

// The parameter is the decimal separator, '.' or ','.
class ReportTemplateTable : public ::testing::TestWithParam<char> {};

TEST_P(ReportTemplateTable, ExpandsEveryCase) {
    // The scope object lives for the whole loop, so every case runs under the same separator.
    FormatSettingsScope separator(GetParam());
    for (const TemplateCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, because variables survive from one generation to the next on
        // the same report; a case assigning X would otherwise change the output of later cases.
        ReportFixture f;
        if (c.varNames) {
            f.files["tpl/VarNames.tra"] = c.varNames;
            f.report.LoadVarNames("tpl/VarNames.tra");
        }
        // The same 8-bit cast as the stored mode; the "row 255 reads row 0" case depends on it.
        f.report.SetCurrentRow(static_cast<std::uint8_t>(c.mode));
        EXPECT_EQ(f.Run(c.tpl), WithSeparator(Crlf(c.expected), GetParam()));
    }
}

// The name generator appends Point or Comma, so the two runs can be told apart in the test output.
INSTANTIATE_TEST_SUITE_P(Separators, ReportTemplateTable, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

// Each name has either nothing or a non-digit after "#". "|X=1|" runs first so that X exists as a
// numeric variable, and the "|X#|" case shows that even a known variable with a bare "#" stops the
// generation.
TEST(ReportTemplateEngine, HashWithoutDigitStopsAndKeepsEarlierOutput) {
    for (const char* name : {"|QD#|", "|QD#x|", "|#|", "|abc#|", "|X#|"}) {
        SCOPED_TRACE(name);
        ReportFixture f;
        f.Run("|X=1|");
        std::string out;
        TTemplateStream stream{std::string("before\n") + name + "\nafter", 0};
        EXPECT_THROW(f.report.Generate(&stream, &out), ETemplateConvertError);
        // Only the line before the failing placeholder reaches the output: the failing line writes
        // nothing and "after" is never reached.
        EXPECT_EQ(out, "before\r\n");
    }
}

// Assignment lines print nothing, so the first run yields an empty string. N keeps 2 into the next
// run (2 * 3 = 6) and becomes 3 in the third.
TEST(ReportTemplateEngine, VariablesLiveAcrossGenerations) {
    ReportFixture f;
    EXPECT_EQ(f.Run("|N=2|\n|S=\"s\"|"), "");
    EXPECT_EQ(f.Run("|N*3| |S|"), "    6.00 s\r\n");
    EXPECT_EQ(f.Run("|N=N+1|\n|N|"), "    3.00\r\n");
    // Only N is numeric; S lives in the separate string-variable list, so the numeric list holds
    // one entry.
    ASSERT_EQ(f.report.NumVars().size(), 1u);
    EXPECT_EQ(f.report.NumVars()[0].Name, "N");
    EXPECT_EQ(f.report.FindNumVar("N"), 0);
    // FindNumVar compares names exactly, so lower case misses.
    EXPECT_EQ(f.report.FindNumVar("n"), -1);  // callers pass upper case
    EXPECT_EQ(f.report.FindStrVar("S"), 0);
}

// Position 8 skips "skipped\n" (seven letters plus the break), and the output is appended after
// the existing "kept\r\n" rather than replacing it.
TEST(ReportTemplateEngine, GeneratesFromTheStreamPosition) {
    ReportFixture f;
    std::string out = "kept\r\n";
    TTemplateStream stream{"skipped\nread", 8};
    f.report.Generate(&stream, &out);
    EXPECT_EQ(out, "kept\r\nread\r\n");
    // After a run, the stream position sits at the end of the data.
    EXPECT_EQ(stream.Position, stream.Data.size());
    // A null stream or a null output string makes Generate write nothing; the output stays as it
    // was.
    f.report.Generate(nullptr, &out);
    f.report.Generate(&stream, nullptr);
    EXPECT_EQ(out, "kept\r\nread\r\n");
}

// Looking up a field moves the table's cursor to the row it reads and leaves it there. The checks
// cover an explicit "#1" row, the current row 2 for a plain name, and "#3" through FindField,
// which also accepts lower case.
TEST(ReportTemplateEngine, FieldLookupLeavesTheTableOnTheRowRead) {
    ReportFixture f;
    f.report.SetCurrentRow(2);
    f.Run("|QD#1|");
    EXPECT_EQ(f.dl->RecNo(), 1);
    f.Run("|QD|");
    EXPECT_EQ(f.dl->RecNo(), 2);
    TField* field = f.report.FindField("qd#3");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->FieldName(), "QD");
    EXPECT_EQ(f.dl->RecNo(), 3);
    // An unknown name gives a null pointer rather than an exception.
    EXPECT_EQ(f.report.FindField("nothing"), nullptr);
    // A condition inside switched-off text is still tested and moves the table.
    f.dl->First();
    // The outer condition 1=2 switches the text off, yet the inner QD#2 test still reads row 2, as
    // RecNo shows after the cursor was reset to the first row.
    EXPECT_EQ(f.Run("$?1=2:\n$?QD#2>0:\nx\n$\n$"), "");
    EXPECT_EQ(f.dl->RecNo(), 2);
}

TEST(ReportTemplateEngine, NameListFollowsTablesAndRenaming) {
    ReportFixture f;
    // Eighteen names from the three fixture tables, in table order. The first table contributes
    // four, so index 4 is the first name of the second table.
    ASSERT_EQ(f.report.NameList().size(), 4u + 7u + 7u);
    EXPECT_EQ(f.report.NameList()[0].Name, "ParamBez");
    EXPECT_EQ(f.report.NameList()[4].Name, "Bezeichn");
    // The renaming file starts with the UTF-8 byte order mark; ParamBez is still matched, so the
    // mark is not taken as part of the first name.
    f.files["VarNames.tra"] =
        "\xEF\xBB\xBF"
        "ParamBez=PB\n";
    f.report.LoadVarNames("VarNames.tra");
    EXPECT_EQ(f.report.NameList()[0].Name, "PB");
    // A missing renaming file leaves the field names as they are.
    f.report.LoadVarNames("missing.tra");
    EXPECT_EQ(f.report.NameList()[0].Name, "ParamBez");
    // Without data sets nothing changes.
    TReport bare;
    bare.LoadVarNames("VarNames.tra");
    EXPECT_TRUE(bare.NameList().empty());
    std::string out;
    TTemplateStream stream{"|QD|", 0};
    bare.Generate(&stream, &out);
    EXPECT_EQ(out, "QD\r\n");
}

TEST(ReportTemplateIncludes, ExpandInPlaceBeforeTheLinesOwnText) {
    ReportFixture f;
    f.files["tpl/part.gst"] = "P1\n|QD|\n|V=3|";
    // The include in "pre${part.gst:post" is written before the line's remaining text, which comes
    // out as "prepost". V, assigned inside the include, is visible afterwards, so includes share
    // the report's variables.
    EXPECT_EQ(f.Run("pre${part.gst:post\n|V|", "tpl"), "P1\r\n 1234.50\r\nprepost\r\n    3.00\r\n");
    // Blanks around the file name are dropped.
    EXPECT_EQ(f.Run("${ part.gst :", "tpl"), "P1\r\n 1234.50\r\n");
    // An absolute name is read only inside the template's folder or a folder
    // the shell names.
    const std::string outside =
        " was not read: it lies outside the template's folder, the template folders and the "
        "program folder.</p>\r\n";
    // With the template folder "elsewhere", the absolute /tpl/part.gst is refused, although the
    // file exists, and a paragraph naming it is written instead.
    EXPECT_EQ(f.Run("${/tpl/part.gst:", "elsewhere"), "<p>The include /tpl/part.gst" + outside);
    f.files["/abs/x.gst"] = "X";
    EXPECT_EQ(f.Run("${/abs/x.gst:", "tpl"), "<p>The include /abs/x.gst" + outside);
    // Once /abs is named as an include root, the same absolute include is read.
    f.report.SetIncludeRoots({"/abs"});
    EXPECT_EQ(f.Run("${/abs/x.gst:", "tpl"), "X\r\n");
}

TEST(ReportTemplateIncludes, ResolveAgainstTheIncludingTemplatesFolder) {
    ReportFixture f;
    // a.gst names b.gst without a folder, and that name resolves against tpl/sub, the folder of
    // a.gst, not against tpl.
    f.files["tpl/sub/a.gst"] = "${b.gst:A";
    f.files["tpl/sub/b.gst"] = "B";
    EXPECT_EQ(f.Run("${sub/a.gst:", "tpl"), "B\r\nA\r\n");
    // A backslash separates folders just as a slash does.
    EXPECT_EQ(f.Run("${sub\\a.gst:", "tpl"), "B\r\nA\r\n");
    f.files["sub/a.gst"] = "${b.gst:cwd";
    // With no template folder, sub/a.gst is read from the current directory. Its b.gst is then
    // looked for under sub, where none exists, so only "cwd" is written.
    EXPECT_EQ(f.Run("${sub/a.gst:"), "cwd\r\n");  // no folder: relative to the current directory
}

TEST(ReportTemplateIncludes, SkippedWhenMissingOrSwitchedOff) {
    ReportFixture f;
    f.files["part.gst"] = "P";
    // Resets the fixture's read counter, so only the two runs below are counted.
    f.reads = 0;
    EXPECT_EQ(f.Run("${nothere.gst:\nx"), "x\r\n");
    // This include sits in switched-off text and is never opened.
    EXPECT_EQ(f.Run("$?1=2:\n${part.gst:\n$\ny"), "y\r\n");
    EXPECT_EQ(f.reads, 1);  // only the missing file was asked for
}

TEST(ReportTemplateIncludes, SelfIncludeNestsThreeLevels) {
    ReportFixture f;
    // The file includes itself. The output shows the top level plus three nested levels, four
    // brackets each way, and a further include writes nothing.
    f.files["tpl/self.gst"] = "[\n${self.gst:\n]";
    // A second run checks that the depth falls back to 0 and that the nesting allowance starts
    // over.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(f.Run(f.files["tpl/self.gst"], "tpl"), Crlf("[\n[\n[\n[\n]\n]\n]\n]\n"));
        EXPECT_EQ(f.report.IncludeDepth(), 0);
    }
}

// Each line opens 128 includes at every nested level, so even two levels need over 128 × 128
// files, far above the 1024-file cap.
TEST(ReportTemplateIncludes, ManyIncludesStopTheGenerationAndSayWhy) {
    // A 1 kB template that includes itself 128 times per level would write
    // gigabytes; the generation stops at the cap on included files and keeps
    // what it wrote until then.
    ReportFixture f;
    std::string self;
    for (int i = 0; i < 128; ++i) self += "${s:";
    self += "\n";
    // 128 four-character openers plus a break make 513 bytes; 510 x's and a break pad the file to
    // exactly 1024.
    self += std::string(1024 - self.size() - 1, 'x') + "\n";
    ASSERT_EQ(self.size(), 1024u);
    f.files["s"] = self;
    const int readsBefore = f.reads;
    for (int run = 0; run < 2; ++run) {
        std::string out;
        TTemplateStream stream{"top\n${s:", 0};
        try {
            f.report.Generate(&stream, &out);
            ADD_FAILURE() << "no error";
        } catch (const ETemplateConvertError& e) {
            EXPECT_STREQ(e.what(), "The template includes more than 1024 files");
        }
        EXPECT_EQ(f.report.IncludeDepth(), 0);
        // Output written before the stop is kept.
        EXPECT_TRUE(out.starts_with("top\r\n"));
        // 2u << 20 is 2 MiB, about twice what 1024 files of 1 kB each could write.
        EXPECT_LT(out.size(), 2u << 20);  // 1024 opened files print no more than their text
        // Each run reads exactly kMaxIncludes files, so after the second run the total is twice
        // that: the counter restarts with each generation.
        EXPECT_EQ(f.reads - readsBefore, (run + 1) * TReport::kMaxIncludes);
        // The output ends with the last complete line written before the stop, not with a partial
        // one.
        EXPECT_TRUE(out.ends_with("x\r\n"));  // whole lines so far
    }
    // A generation after the stop starts counting anew.
    EXPECT_EQ(f.Run("ok"), "ok\r\n");
}

TEST(ReportTemplateIncludes, BytesReadThroughIncludesStopTheGenerationAndSayWhere) {
    // A file of comment lines prints nothing, so the output cap never sees
    // it: 1,024 includes of 4 MB would read 4 GB. The generation stops at
    // the include that passes the bound on bytes read.
    ReportFixture f;
    std::string comments;
    // Each comment line is 65 bytes ("$#", 60 c's, ":", CR LF). Lines are added while the size
    // plus 64 stays within kMaxFileBytes, and the "tail" line is the file's only visible output.
    while (comments.size() + 64 <= TReport::kMaxFileBytes)
        comments += "$#" + std::string(60, 'c') + ":\r\n";
    f.files["tpl/comments.gst"] = comments + "tail\r\n";
    const std::size_t fileBytes = f.files["tpl/comments.gst"].size();
    // fit files can be read within kMaxIncludeBytes; the next one read passes the bound.
    const std::size_t fit = TReport::kMaxIncludeBytes / fileBytes;  // includes that fit
    ASSERT_GE(fit, 2u);
    std::string top = "top\n";
    for (int i = 0; i < 1024; ++i) top += "${comments.gst:\n";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const int readsBefore = f.reads;
        std::string out;
        TTemplateStream stream{top, 0};
        try {
            f.report.Generate(&stream, &out, "tpl");
            ADD_FAILURE() << "no error";
        } catch (const ETemplateConvertError& e) {
            EXPECT_STREQ(e.what(),
                         "The template reads more than 16 MB through its includes, at "
                         "tpl/comments.gst");
        }
        // That makes fit + 1 reads: the file that passes the bound is read, but its text is not
        // written.
        EXPECT_EQ(f.reads - readsBefore, static_cast<int>(fit) + 1);
        // Each completed include writes only its "tail" line, since comment lines that end at the
        // colon print nothing.
        EXPECT_EQ(out, "top\r\n" + Repeat("tail\r\n", static_cast<int>(fit)));
        EXPECT_EQ(f.report.IncludeDepth(), 0);
    }

    // Includes within the bound are read as before, and the count starts
    // anew with each generation.
    f.files["tpl/small.gst"] = "s";
    // One large and one small include stay within the bound, and the byte count from the stopped
    // runs does not carry over.
    EXPECT_EQ(f.Run("${comments.gst:\n${small.gst:", "tpl"), "tail\r\ns\r\n");
}

TEST(ReportTemplateEngine, OutputBeyondTheCapStopsTheGenerationAndSaysWhy) {
    ReportFixture f;
    // Each line of 160 placeholders of width 1024 writes 160 kB; 500 lines
    // would write 80 MB.
    std::string line;
    // Each placeholder writes 1024 characters, so one line is 160 × 1024 = 163,840 bytes plus CR
    // LF, the lineBytes below.
    for (int i = 0; i < 160; ++i) line += "|QD,1024|";
    std::string text;
    for (int i = 0; i < 500; ++i) text += line + "\n";
    // Six bytes of earlier output; the checks subtract them and so measure only what this
    // generation wrote.
    std::string out = "before";
    TTemplateStream stream{text, 0};
    try {
        f.report.Generate(&stream, &out);
        ADD_FAILURE() << "no error";
    } catch (const ETemplateConvertError& e) {
        EXPECT_STREQ(e.what(), "The template output exceeds 64 MB");
    }
    const std::size_t lineBytes = 160 * 1024 + 2;
    // What was written stays within kMaxOutputBytes, falls less than one line short of it, and is
    // a whole number of lines: the line that would cross the cap is not written.
    EXPECT_LE(out.size() - 6, TReport::kMaxOutputBytes);
    EXPECT_GT(out.size() - 6, TReport::kMaxOutputBytes - lineBytes);
    EXPECT_EQ((out.size() - 6) % lineBytes, 0u);  // whole lines
    EXPECT_TRUE(out.starts_with("before"));

    // An include's output counts towards the cap of the generation.
    f.files["big.gst"] = text;
    out.clear();
    TTemplateStream outer{"a\n${big.gst:\nb", 0};
    EXPECT_THROW(f.report.Generate(&outer, &out), ETemplateConvertError);
    EXPECT_LE(out.size(), TReport::kMaxOutputBytes);
    EXPECT_EQ(f.report.IncludeDepth(), 0);
}

TEST(ReportTemplateIncludes, StopInsideAnIncludeRestoresTheDepth) {
    ReportFixture f;
    // bad.gst stops the generation on its second line; self.gst is used afterwards to show that
    // nesting still allows all three levels.
    f.files["bad.gst"] = "in\n|QD#|";
    f.files["self.gst"] = "s\n${self.gst:";
    std::string out;
    TTemplateStream stream{"top\n${bad.gst:\nnever", 0};
    EXPECT_THROW(f.report.Generate(&stream, &out), ETemplateConvertError);
    // "in" from the include's first line is kept, and "never" is not reached.
    EXPECT_EQ(out, "top\r\nin\r\n");
    EXPECT_EQ(f.report.IncludeDepth(), 0);
    // The top template is not self.gst itself, so three nested includes each write one s.
    EXPECT_EQ(f.Run("${self.gst:"), Crlf("s\ns\ns\n"));
}

}  // namespace
}  // namespace sedrano::test
