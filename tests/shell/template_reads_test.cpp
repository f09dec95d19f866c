// How often the program reads its templates, their frames and the renaming
// table "VarNames.tra": at start (the module's selection loads the standard
// templates) and on a view refresh, in the real main window with the worksheet
// module. A chosen template is read once per choice; a refresh reads nothing
// but the files a template includes.
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "module/maindlg.h"
#include "report/report.h"
#include "shell/mainform.h"
#include "shell/outputtemplate.h"
#include "tests/shell/shell_support.h"
#include "tests/support/qtfiles.h"

namespace sedrano::test {
namespace {

// Counts the reads of each file name (without folder) in the folders it
// watches: every file opened for reading and closed again, whoever read it
// (the shell's file reads, the engine's includes), as the kernel reports it.
class ReadCounter {
  public:
    ReadCounter() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~ReadCounter() {
        if (fd_ >= 0) close(fd_);
    }
    ReadCounter(const ReadCounter&) = delete;
    ReadCounter& operator=(const ReadCounter&) = delete;

    bool Watch(const QString& folder) {
        return fd_ >= 0 &&
               inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE) >= 0;
    }

    // The reads since the last call.
    std::map<std::string, int> Take() {
        std::map<std::string, int> reads;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // A folder listed reports itself, without a name.
                if (event->len > 0 && !(event->mask & IN_ISDIR)) ++reads[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return reads;
    }

  private:
    int fd_;
};

class TemplateReads : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        WriteFile(Paths().ProgramDir + "Z412.MTX", "Z412\nworksheet module\n");
        QDir().mkpath(Paths().DataPath);
        const QString folder = Paths().TemplatePath + "EN/";
        QDir().mkpath(folder);
        for (const char* name : {"Standard.gst", "Standard.gpt", "Standard.gxt", "VarNames.tra"})
            ASSERT_TRUE(
                QFile::copy(QString(SEDRANO_SOURCE_DIR "/resources/ship/") + name, folder + name));
    }

    std::unique_ptr<TMainForm> Window() {
        EXPECT_TRUE(counter.Watch(Paths().TemplatePath + "EN/"));
        auto form = std::make_unique<TMainForm>(QStringList{}, ProgramPlugins());
        form->FirstIdle = false;
        return form;
    }

    ReadCounter counter;
};

using Reads = std::map<std::string, int>;

void Print(const char* when, const Reads& reads) {
    for (const auto& [file, count] : reads)
        std::cout << "[ " << when << " ] " << file << ": " << count << "\n";
}

TEST_F(TemplateReads, EachChosenTemplateAndItsRenamingTableOnce) {
    auto form = Window();
    const Reads atStart = counter.Take();
    Print("reads at start", atStart);
    ASSERT_NE(form->CurModule(), nullptr);
    // The renaming table applies to the module's tables.
    EXPECT_TRUE(form->Report->FindField("fCSBA"));
    EXPECT_FALSE(form->Report->FindField("fCSB_A"));

    // A calculation opened, then the results page shown and refreshed.
    const QString file = Paths().DataPath + "plant.gda";
    ASSERT_TRUE(form->CurModule()->Exec("SaveData", TExecArg(file), 0, 0));
    counter.Take();
    form->OpenGivenFile(file);
    const Reads onOpen = counter.Take();
    Print("reads on open", onOpen);
    ASSERT_TRUE(form->CalcOpen);
    form->Views()->ViewResultExecute();
    const Reads onRefresh = counter.Take();
    Print("reads on refresh", onRefresh);
    ASSERT_FALSE(form->Output.empty());

    EXPECT_EQ(
        atStart,
        (Reads{
            {"Standard.gst", 1}, {"Standard.gpt", 1}, {"Standard.gxt", 1}, {"VarNames.tra", 1}}));
    EXPECT_EQ(onOpen, Reads{});
    EXPECT_EQ(onRefresh, Reads{});
}

// A screen template chosen by the user: the frame set, its frames and the
// renaming table each read once; the template's bytes stay as they were when
// it was chosen, and choosing it again reads it again.
TEST_F(TemplateReads, AChosenFrameSetOnceAndItsBytesAsChosen) {
    auto form = Window();
    const QString folder = root + "/mine/";
    WriteFile(folder + "nav.htm", "<p>navigation</p>");
    WriteFile(folder + "body.gst", "<p>first body</p>\n");
    WriteFile(folder + "frames.gst",
              "<frameset cols=\"30%,*\"><frame name=\"Nav\" src=\"nav.htm\">"
              "<frame name=\"Main\" src=\"body.gst\"></frameset>");
    WriteFile(folder + "VarNames.tra", "fCSB_A=fCSBAmine\n");
    ASSERT_TRUE(counter.Watch(folder));
    counter.Take();

    scripted.QueueFile(folder + "frames.gst");
    form->Views()->FileSetScreenTemplateExecute();
    EXPECT_EQ(counter.Take(),
              (Reads{{"frames.gst", 1}, {"body.gst", 1}, {"nav.htm", 1}, {"VarNames.tra", 1}}));
    EXPECT_TRUE(form->Report->FindField("fCSBAmine"));

    WriteFile(folder + "body.gst", "<p>changed body</p>\n");
    form->Views()->ViewResultExecute();
    EXPECT_EQ(counter.Take(), Reads{});
    EXPECT_NE(form->Output.find("first body"), std::string::npos);

    scripted.QueueFile(folder + "frames.gst");
    form->Views()->FileSetScreenTemplateExecute();
    EXPECT_EQ(counter.Take()["body.gst"], 1);
    form->Views()->ViewResultExecute();
    EXPECT_NE(form->Output.find("changed body"), std::string::npos);
}

}  // namespace
}  // namespace sedrano::test
