// Where includes may read from: a table of include names on a real folder
// tree (links included) through the engine's own file reader, each asserting
// what was read and the refusal note at the end of the page.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "report/report.h"

namespace sedrano::test {
namespace {

namespace fs = std::filesystem;

const std::string kOutside =
    " was not read: it lies outside the template's folder, the template folders and the "
    "program folder.</p>\r\n";
const std::string kHidden =
    " was not read: a file or folder of its path has a hidden name.</p>\r\n";

// A folder tree in the temporary folder:
//   tpl/                 the including template's folder
//     inside.gst  x.gst  sub/part.gst  .hidden.gst  .dir/x.gst
//     linkout.gst -> ../secret/s.txt   loop.gst -> loop.gst
//   secret/s.txt         outside every root
//   outside/linkin.gst -> ../tpl/inside.gst
//   home/.data/templates/t.gst, .../templates/module/m.gst   template folders
//   program/p.gst        the program folder
class IncludeTree : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("sedrano-includes-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        Write("tpl/inside.gst", "INSIDE");
        Write("tpl/x.gst", "DOTX");
        Write("tpl/sub/part.gst", "SUB");
        Write("tpl/sub/up.gst", "${../inside.gst:");
        Write("tpl/.hidden.gst", "HIDDENFILE");
        Write("tpl/.dir/x.gst", "HIDDENDIR");
        Write("secret/s.txt", "SECRET");
        Write("home/.data/templates/t.gst", "TEMPLATES");
        Write("home/.data/templates/module/m.gst", "MODULE");
        Write("program/p.gst", "PROGRAM");
        fs::create_directories(base_ / "outside");
        fs::create_symlink("../secret/s.txt", base_ / "tpl/linkout.gst");
        fs::create_symlink("../tpl/inside.gst", base_ / "outside/linkin.gst");
        fs::create_symlink("loop.gst", base_ / "tpl/loop.gst");
    }
    void TearDown() override { fs::remove_all(base_); }

    void Write(const std::string& name, const std::string& text) {
        const fs::path file = base_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string At(const std::string& name) const { return (base_ / name).string(); }

    std::string Run(const std::string& text) {
        std::string out;
        TTemplateStream stream{text, 0};
        report_.Generate(&stream, &out, At("tpl"));
        return out;
    }
    void SetShellRoots() {
        report_.SetIncludeRoots(
            {At("home/.data/templates/"), At("home/.data/templates/module"), At("program")});
    }

    fs::path base_;
    TReport report_;
};

TEST_F(IncludeTree, ReadOnlyInsideTheRootsAndWithoutHiddenNames) {
    struct Case {
        std::string name;  // as written in the template
        std::string read;  // what the include printed, or "" when refused
        bool hidden;       // refused for a hidden name, else for lying outside
    };
    const std::vector<Case> cases = {
        {"inside.gst", "INSIDE", false},
        {"sub/part.gst", "SUB", false},
        {"sub\\part.gst", "SUB", false},
        {"./x.gst", "DOTX", false},
        {"sub/../inside.gst", "INSIDE", false},
        {"../tpl/inside.gst", "INSIDE", false},
        {"sub/up.gst", "INSIDE", false},  // ".." in an include, still inside
        {At("tpl/inside.gst"), "INSIDE", false},
        {"../secret/s.txt", "", false},
        {At("secret/s.txt"), "", false},
        {At("tpl/../secret/s.txt"), "", false},
        {"/etc/passwd", "", false},
        {"linkout.gst", "", false},                   // a link inside pointing outside
        {At("outside/linkin.gst"), "INSIDE", false},  // a link outside pointing inside
        {At("home/.data/templates/t.gst"), "TEMPLATES", false},
        {At("home/.data/templates/module/m.gst"), "MODULE", false},
        {At("program/p.gst"), "PROGRAM", false},
        {"../program/p.gst", "PROGRAM", false},
        {".hidden.gst", "", true},
        {".dir/x.gst", "", true},
        {At("tpl/.dir/x.gst"), "", true},
        {"sub/../.hidden.gst", "", true},
    };
    SetShellRoots();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = Run("a\n${" + c.name + ":\nb");
        if (!c.read.empty()) {
            EXPECT_EQ(out, "a\r\n" + c.read + "\r\nb\r\n");
        } else {
            EXPECT_EQ(out, "a\r\nb\r\n<p>The include " + c.name + (c.hidden ? kHidden : kOutside));
        }
    }
}

TEST_F(IncludeTree, WithoutRootsOnlyTheTemplatesOwnFolder) {
    EXPECT_EQ(Run("${inside.gst:"), "INSIDE\r\n");
    const std::string name = At("program/p.gst");
    EXPECT_EQ(Run("${" + name + ":"), "<p>The include " + name + kOutside);
    SetShellRoots();
    EXPECT_EQ(Run("${" + name + ":"), "PROGRAM\r\n");
    report_.SetIncludeRoots({});
    EXPECT_EQ(Run("${" + name + ":"), "<p>The include " + name + kOutside);
}

TEST_F(IncludeTree, ALoopOfLinksCannotBeResolved) {
    EXPECT_EQ(Run("${loop.gst:\nb"),
              "b\r\n<p>The include loop.gst was not read: its path cannot be resolved.</p>\r\n");
}

TEST_F(IncludeTree, NotesComeAtTheEndOfThePageOnceEachEscapedAndBounded) {
    // A refusal inside an include is noted at the end of the whole page.
    Write("tpl/nested.gst", "n1\n${../secret/s.txt:\nn2");
    EXPECT_EQ(Run("${nested.gst:\n${../secret/s.txt:\n${/x/<b>&amp;.gst:\nend"),
              "n1\r\nn2\r\nend\r\n<p>The include ../secret/s.txt" + kOutside +
                  "<p>The include /x/&lt;b&gt;&amp;amp;.gst" + kOutside);
    // Many refused names: the first kMaxRefusalNotes are named, the rest counted.
    std::string text;
    for (int i = 0; i < 20; ++i) text += "${/no/" + std::to_string(i) + ":\n";
    const std::string out = Run(text + "${/no/0:\n");  // a repeat is not counted again
    std::string expected;
    for (std::size_t i = 0; i < TReport::kMaxRefusalNotes; ++i)
        expected += "<p>The include /no/" + std::to_string(i) + kOutside;
    expected += "<p>Further includes not read: 4.</p>\r\n";
    EXPECT_EQ(out, expected);
    // The next generation starts without notes.
    EXPECT_EQ(Run("${inside.gst:"), "INSIDE\r\n");
}

}  // namespace
}  // namespace sedrano::test
