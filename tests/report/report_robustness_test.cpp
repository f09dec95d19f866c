// Random and mutated templates and expressions: the engine must neither crash
// nor hang, its output stays bounded, and the only error that may leave
// Generate is the "#"-without-digit error.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/report/reportfixture.h"
#include "tests/support/timelimits.h"

namespace sedrano::test {
namespace {

const char* const kSeeds[] = {
    "$?QD>100:\n<b>|QD,10,3|</b>\n$?QD#2&gt;=5:\n|Projekt,80,0|\n$\n$",
    "|X=QD*2+SQRT(16)^2|\n|X,12,4| |S=\"a<b>\"||S|\n${inc.gst:tail",
    "|fXNBM_C| |_QSR| |ABS(-3)_2| |INT(2^3)| |SQRT3(27),0x10,x3|",
    "$#comment:\n$?1.le.2:\n|QD#3,5,1|$|Bezeichn,3,2|\n$?Unknown>1:\nno\n$",
    "${self.gst:\n|LN(0)| |1/0| |2*-3| |1E-3| |-2^2| |12_10|\r\r\n\n",
    "|Y=EXP(1000)|\n|Y| |Datum| |Aktiv#1| |ID| |QM|\n${sub/a.gst:",
};

const std::string kAlphabet =
    "$?{#:|=\"+-*/^_(),.<>&;! QDXSltgeqn0123456789ABCINTEPLRQMJKOabcdefghijklmnoprstuvwxyz"
    "\r\n\t\xC3\xA4\xE2\x82\xAC";

std::string RandomText(std::mt19937& rng, std::size_t maxLen) {
    std::uniform_int_distribution<std::size_t> len(0, maxLen);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string s;
    const std::size_t n = len(rng);
    for (std::size_t i = 0; i < n; ++i) s += kAlphabet[pick(rng)];
    return s;
}

std::string Mutate(std::mt19937& rng, std::string s) {
    std::uniform_int_distribution<int> ops(1, 8);
    const int count = ops(rng);
    for (int k = 0; k < count; ++k) {
        std::uniform_int_distribution<std::size_t> at(0, s.size());
        const std::size_t pos = at(rng);
        switch (ops(rng) % 4) {
            case 0:  // insert random text
                s.insert(pos, RandomText(rng, 6));
                break;
            case 1:  // delete a run
                if (pos < s.size())
                    s.erase(pos, std::uniform_int_distribution<std::size_t>(1, 5)(rng));
                break;
            case 2:  // duplicate a slice
                if (pos < s.size()) s.insert(pos, s.substr(pos, 12));
                break;
            default:  // replace one character
                if (pos < s.size()) s[pos] = kAlphabet[at(rng) % kAlphabet.size()];
        }
    }
    return s;
}

TEST(ReportRobustness, RandomAndMutatedTemplates) {
    std::mt19937 rng(20240315);
    ReportFixture f;
    f.files["inc.gst"] = "|QD| ${inc.gst:\n$?QD>1:\n|V=V+1|$";
    f.files["self.gst"] = "${self.gst:${inc.gst:|X,1024,20|";
    f.files["sub/a.gst"] = "${../self.gst:|Projekt,1024,1|";
    // Each generation answers at once; only a hang takes the limit.
    std::chrono::steady_clock::duration slowest{};
    int stopped = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string tpl;
        if (i % 3 == 0) {
            tpl = RandomText(rng, 200);
        } else {
            tpl = Mutate(rng, kSeeds[static_cast<std::size_t>(i) % std::size(kSeeds)]);
        }
        // Occasionally make an include or renaming file random too.
        if (i % 50 == 0) {
            f.files["inc.gst"] =
                Mutate(rng, kSeeds[static_cast<std::size_t>(i / 50) % std::size(kSeeds)]);
            f.files["VarNames.tra"] =
                RandomText(rng, 80) + "\nQD=flow\nID=LCID\n" + RandomText(rng, 40);
            f.report.LoadVarNames("VarNames.tra");
        }
        f.report.SetCurrentRow(static_cast<std::uint8_t>(rng() % 6));
        std::size_t includeBytes = 0;
        for (const auto& [name, content] : f.files) includeBytes += content.size();
        std::string out;
        TTemplateStream stream{tpl, 0};
        const auto started = std::chrono::steady_clock::now();
        try {
            f.report.Generate(&stream, &out, {});
        } catch (const ETemplateConvertError&) {
            ++stopped;
        }
        slowest = std::max(slowest, std::chrono::steady_clock::now() - started);
        SCOPED_TRACE(tpl);
        ASSERT_EQ(f.report.IncludeDepth(), 0);
        // Every template character yields at most one placeholder of at most
        // ~1,100 characters, and includes repeat at most 1 + 3 levels of the
        // include files.
        const std::size_t bound = 1200 * (tpl.size() + 4 * includeBytes + 1) * 4;
        ASSERT_LE(out.size(), bound);
    }
    EXPECT_GT(stopped, 0);
    EXPECT_LT(slowest, std::chrono::milliseconds(kAnswerAtOnceMs));
}

TEST(ReportRobustness, RandomExpressionsAndConditions) {
    std::mt19937 rng(7);
    ReportFixture f;
    const std::string exprAlphabet = "0123456789.+-*/^_()EABSXPINTLNQRD#3 ";
    std::uniform_int_distribution<std::size_t> pick(0, exprAlphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> len(0, 300);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const std::size_t n = len(rng);
        for (std::size_t k = 0; k < n; ++k) text += exprAlphabet[pick(rng)];
        const std::uint8_t width = static_cast<std::uint8_t>(rng());
        const std::uint8_t decimals = static_cast<std::uint8_t>(rng());
        const std::string shown = f.report.FormatExpression(text, width, decimals);
        ASSERT_LE(shown.size(), 1100u) << text;
        const double v = f.report.Evaluate(f.report.Parse(text).get());
        (void)v;
        static const char* const kSigns[] = {"<>", "<=",   ">=",   "=",    "<",
                                             ">",  "&lt;", "&gt;", ".ne.", ".gt."};
        f.report.EvalCondition(text + kSigns[rng() % std::size(kSigns)] + text.substr(0, n / 2));
        std::string out;
        TTemplateStream stream{
            "|V=" + text + "|\n|V| |" + text + "," + std::to_string(rng() % 2000) + "|", 0};
        try {
            f.report.Generate(&stream, &out);  // a name with "#" may stop it
        } catch (const ETemplateConvertError&) {}
        ASSERT_LE(out.size(), 2 * 1100u + 600u) << text;
    }
}

// Include and renaming files are read only when they are regular files
// within the size limit: a device, a FIFO or a link to a device is refused
// without waiting, a larger file without being read.
TEST(ReportRobustness, FilesFromDiskOnlyRegularAndWithinTheLimit) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("sedrano-report-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(dir / "part.gst") << "<p>part</p>"; }
    {
        std::ofstream big(dir / "big.gst");
        big << "x";
    }
    fs::resize_file(dir / "big.gst", TReport::kMaxFileBytes + 1);
    ASSERT_EQ(::mkfifo((dir / "pipe.gst").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.gst");
    EXPECT_EQ(ReadFileFromDisk((dir / "part.gst").string()), "<p>part</p>");
    for (const fs::path& refused :
         {fs::path("/dev/zero"), dir / "pipe.gst", dir / "zero.gst", dir / "big.gst", dir}) {
        SCOPED_TRACE(refused.string());
        EXPECT_EQ(ReadFileFromDisk(refused.string()), std::nullopt);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sedrano::test
