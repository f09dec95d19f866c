// The file layer: reasons for failed reads and saves, and saves that fail
// part-way (a full disk, a failing fsync or rename) through the system-call
// seam, which runs as root as well as for ordinary users.
#include "platform/fileio.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/faultyfiles.h"

namespace sedrano::test {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileSystem;

// A seeded generator gives the same bytes for the same seed, so each run writes identical data,
// and different seeds make the old and the new contents differ.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

class FileIoTest : public ::testing::Test {
  protected:
    // Each test gets a folder named after the process id and the test, cleared first so that
    // leftovers from an earlier run do not show up in Entries.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("sedrano-fileio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Owner permissions are added back first, because a test may leave the folder read-only;
        // the error_code overloads keep teardown from throwing.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    fs::path Path(const std::string& name) const { return dir_ / name; }
    static void WriteRaw(const fs::path& p, const std::string& bytes) {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(f.good());
    }
    static std::string ReadRaw(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // The names are sorted, so comparisons do not depend on directory order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST(FileResult, SuccessAndFailureAsBoolAndReason) {
    // A default-constructed result is a success, with no fault and an empty reason.
    const FileResult ok;
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.fault(), FileResult::Fault::None);
    EXPECT_EQ(ok.reason(), "");

    const FileResult full = FileResult::FromErrno(ENOSPC);
    const bool asBool = full;  // callers that only ask whether it worked
    EXPECT_FALSE(asBool);
    EXPECT_EQ(full.fault(), FileResult::Fault::System);
    EXPECT_EQ(full.error(), ENOSPC);
    EXPECT_EQ(full.reason(), "No space left on device");
    EXPECT_EQ(FileResult::FromErrno(EACCES).reason(), "Permission denied");
    EXPECT_EQ(FileResult::FromErrno(0).error(), EIO);  // never a failure without a reason
    EXPECT_EQ(FileResult::Failed(FileResult::Fault::WrongFormat, "Not a calculation file").reason(),
              "Not a calculation file");
    EXPECT_EQ(FileResult::Failed(FileResult::Fault::TooShort).reason(), "File is too short");
    // Failed with Fault::None still counts as a success.
    EXPECT_TRUE(FileResult::Failed(FileResult::Fault::None));
}

TEST(FileResult, SystemTextsStayEnglishUnderAnotherLocale) {
    // Qt switches the C library's locale to the user's; the reasons stay the
    // "C" locale's texts. (Where no German locale is installed, setlocale
    // fails and the check still holds.)
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // If the German locale is missing, setlocale returns null and the locale stays as it was.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::string text = FileResult::FromErrno(ENOSPC).reason();
    // The locale is restored before the check, so a failing expectation cannot leave it changed.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "No space left on device");
}

TEST_F(FileIoTest, FailedReadsSayWhyAndLeaveTheBufferUntouched) {
    WriteRaw(Path("short"), "12345");
    fs::create_directory(Path("folder"));
    // A FIFO is expected to come back as NotRegularFile, not as a read.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    struct Case {
        fs::path file;
        FileResult::Fault fault;
        std::string reason;
    };
    const Case cases[] = {
        {Path("short"), FileResult::Fault::TooShort, "File is too short"},
        {Path("missing"), FileResult::Fault::System, "No such file or directory"},
        {Path("folder"), FileResult::Fault::System, "Is a directory"},
        {Path("pipe"), FileResult::Fault::NotRegularFile, "Not a regular file"},
        {Path("short") / "x", FileResult::Fault::System, "Not a directory"},
        {fs::path(), FileResult::Fault::NoFileName, "No file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // The six-byte buffer is one byte longer than "short", so that file fails as too short;
        // the buffer must still be all 'k', so a failed read writes none of it.
        std::string buf(6, 'k');
        const FileResult r = ReadFilePrefix(c.file, std::as_writable_bytes(std::span(buf)));
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fault(), c.fault);
        EXPECT_EQ(r.reason(), c.reason);
        EXPECT_EQ(buf, "kkkkkk");
    }
}

// A whole-file read with a size limit takes only regular files, judged by
// what a link points to, and reads nothing of a file past its limit; a FIFO
// or a device is refused at once, never waited on or read.
TEST_F(FileIoTest, BoundedReadsTakeOnlyRegularFilesWithinTheLimit) {
    WriteRaw(Path("page"), "<p>page</p>");
    // 64 bytes is exactly the limit used below and must pass, while 65 must fail: the limit is
    // inclusive.
    WriteRaw(Path("exact"), std::string(64, 'x'));
    WriteRaw(Path("big"), std::string(65, 'x'));
    fs::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    // One link points to a regular file and must be followed; the other points to a device and
    // must be refused like the device itself.
    fs::create_symlink(Path("page"), Path("to-page"));
    fs::create_symlink("/dev/zero", Path("to-zero"));
    struct Case {
        fs::path file;
        FileResult::Fault fault;
        std::string reason;
        std::string bytes;  // on success
    };
    const Case cases[] = {
        {Path("page"), FileResult::Fault::None, "", "<p>page</p>"},
        {Path("to-page"), FileResult::Fault::None, "", "<p>page</p>"},
        {Path("exact"), FileResult::Fault::None, "", std::string(64, 'x')},
        {Path("big"), FileResult::Fault::TooLarge, "File is larger than 64 bytes", ""},
        {"/dev/zero", FileResult::Fault::NotRegularFile, "Not a regular file", ""},
        {"/dev/null", FileResult::Fault::NotRegularFile, "Not a regular file", ""},
        {Path("to-zero"), FileResult::Fault::NotRegularFile, "Not a regular file", ""},
        {Path("pipe"), FileResult::Fault::NotRegularFile, "Not a regular file", ""},
        {Path("folder"), FileResult::Fault::System, "Is a directory", ""},
        {Path("missing"), FileResult::Fault::System, "No such file or directory", ""},
        {fs::path(), FileResult::Fault::NoFileName, "No file name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string bytes = "untouched";
        const FileResult r = ReadRegularFile(c.file, 64, bytes);
        EXPECT_EQ(r.fault(), c.fault);
        EXPECT_EQ(r.reason(), c.reason);
        // On failure the output string keeps "untouched"; on success it holds the whole file.
        EXPECT_EQ(bytes, r ? c.bytes : "untouched");
    }
    std::string bytes;
    // A 1 MiB limit (1 << 20) lets the 65-byte file through; a limit of 1 rejects it, and the
    // reason carries the limit's number.
    const FileResult mb = ReadRegularFile(Path("big"), std::size_t{1} << 20, bytes);
    EXPECT_TRUE(mb);
    EXPECT_EQ(ReadRegularFile(Path("big"), 1, bytes).reason(), "File is larger than 1 bytes");
    // Even with a 4 MiB limit, /dev/zero is refused by its kind and is not read up to the limit.
    EXPECT_EQ(ReadRegularFile("/dev/zero", std::size_t{4} << 20, bytes).fault(),
              FileResult::Fault::NotRegularFile);
}

TEST_F(FileIoTest, AReadErrorPartWaySaysWhyAndLeavesTheBufferUntouched) {
    WriteRaw(Path("data"), RandomBytes(8000, 1));
    FaultyFileSystem faults;
    // ReadLimit and ReadError make the seam fail with EIO part-way through the 8000-byte file; the
    // 6784-byte buffer must stay all 'k'.
    faults.ReadLimit = 100;
    faults.ReadError = EIO;
    ScopedFileSystemCalls use(faults);
    std::string buf(6784, 'k');
    const FileResult r = ReadFilePrefix(Path("data"), std::as_writable_bytes(std::span(buf)));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error(), EIO);
    EXPECT_EQ(r.reason(), "Input/output error");
    EXPECT_EQ(buf, std::string(6784, 'k'));
}

// These paths are refused with no seam in place, so no faults need to be injected.
TEST_F(FileIoTest, FailedSavesOutsideTheSeamSayWhy) {
    WriteRaw(Path("plain"), "old");
    fs::create_directory(Path("folder"));
    struct Case {
        fs::path file;
        std::string reason;
    };
    const Case cases[] = {
        {Path("missing") / "calc.gda", "No such file or directory"},
        {Path("plain") / "calc.gda", "Not a directory"},
        {Path("folder"), "Is a directory"},
        {fs::path(), "No file name"},
        {Path("folder") / "", "No file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const FileResult r = WriteFileReplacing(c.file, "new");
        EXPECT_FALSE(r);
        EXPECT_EQ(r.reason(), c.reason);
    }
    // Afterwards the existing file keeps its bytes, no temporary file is left, and the folder
    // stays empty.
    EXPECT_EQ(ReadRaw(Path("plain")), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_TRUE(fs::is_empty(Path("folder")));
}

// One way a save can fail part-way, through the seam.
struct SaveFault {
    const char* name;
    size_t writeLimit;  // bytes the disk takes
    int writeError;
    int fsyncError;
    int renameError;
    const char* reason;
};

// kAll as writeLimit means the disk takes every byte, so the fault comes later, at fsync or
// rename.
constexpr size_t kAll = std::numeric_limits<size_t>::max();

// The 6783-byte case stops one byte short of the 6784-byte data that the save tests write.
const SaveFault kSaveFaults[] = {
    {"disk full at once", 0, ENOSPC, 0, 0, "No space left on device"},
    {"disk full after one byte", 1, ENOSPC, 0, 0, "No space left on device"},
    {"disk full after 4096 bytes", 4096, ENOSPC, 0, 0, "No space left on device"},
    {"disk full one byte short", 6783, ENOSPC, 0, 0, "No space left on device"},
    {"quota exceeded", 5000, EDQUOT, 0, 0, "Disk quota exceeded"},
    {"device error on write", 10, EIO, 0, 0, "Input/output error"},
    {"fsync fails", kAll, 0, EIO, 0, "Input/output error"},
    {"rename fails", kAll, 0, 0, EIO, "Input/output error"},
    {"rename refused", kAll, 0, 0, EPERM, "Operation not permitted"},
    {"rename on a read-only file system", kAll, 0, 0, EROFS, "Read-only file system"},
};

TEST_F(FileIoTest, ASaveThatFailsPartWayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const std::string old = RandomBytes(10000, 2);
    const std::string data = RandomBytes(6784, 3);
    // The old file is rewritten for every case and is 10000 bytes long, longer than the new data,
    // so a partly replaced file would not match.
    for (const SaveFault& f : kSaveFaults) {
        SCOPED_TRACE(f.name);
        WriteRaw(Path("calc.gda"), old);
        FaultyFileSystem faults;
        faults.WriteLimit = f.writeLimit;
        faults.WriteError = f.writeError;
        faults.FsyncError = f.fsyncError;
        faults.RenameError = f.renameError;
        FileResult r;
        {
            // The scope ends before the checks, so ReadRaw and Entries look at the files without
            // the faults.
            ScopedFileSystemCalls use(faults);
            r = WriteFileReplacing(Path("calc.gda"), data);
        }
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fault(), FileResult::Fault::System);
        EXPECT_EQ(r.reason(), f.reason);
        EXPECT_EQ(ReadRaw(Path("calc.gda")), old);  // byte for byte
        EXPECT_EQ(Entries(), std::vector<std::string>{"calc.gda"});
        // A rename is tried, once, only when every byte was written and fsync succeeded: "rename
        // fails" counts 1, while "fsync fails" and each write fault count 0.
        EXPECT_EQ(faults.Renames, f.writeLimit == kAll && f.fsyncError == 0 ? 1 : 0);
    }
}

// With no old file in place, no fault may leave the target or a temporary file behind.
TEST_F(FileIoTest, ASaveThatFailsPartWayCreatesNoNewFile) {
    for (const SaveFault& f : kSaveFaults) {
        SCOPED_TRACE(f.name);
        FaultyFileSystem faults;
        faults.WriteLimit = f.writeLimit;
        faults.WriteError = f.writeError;
        faults.FsyncError = f.fsyncError;
        faults.RenameError = f.renameError;
        ScopedFileSystemCalls use(faults);
        const FileResult r = WriteFileReplacing(Path("new.gda"), RandomBytes(6784, 4));
        EXPECT_EQ(r.reason(), f.reason);
        EXPECT_TRUE(Entries().empty());
    }
}

TEST_F(FileIoTest, ShortWritesThatGoOnAreNoFailure) {
    // A device that takes a few bytes at a time still gets everything.
    struct Trickle : FaultyFileSystem {
        // Each call passes at most 7 bytes on, so the 6784 bytes take 970 calls, 969 full ones and
        // a last one of 1 byte; the save must keep writing after each short write.
        ssize_t Write(int fd, const void* buf, size_t size) override {
            return FaultyFileSystem::Write(fd, buf, std::min<size_t>(size, 7));
        }
    } trickle;
    const std::string data = RandomBytes(6784, 5);
    {
        ScopedFileSystemCalls use(trickle);
        EXPECT_TRUE(WriteFileReplacing(Path("calc.gda"), data));
    }
    EXPECT_EQ(ReadRaw(Path("calc.gda")), data);
    // Written counts the bytes the seam passed on, and it must equal the data size.
    EXPECT_EQ(trickle.Written, data.size());
}

// Seams nest: the inner one replaces the outer while it lives, the outer one comes back when the
// inner one ends, and the real calls return after both.
TEST_F(FileIoTest, TheSeamEndsWithItsScope) {
    FaultyFileSystem outer;
    outer.WriteLimit = 0;
    {
        ScopedFileSystemCalls useOuter(outer);
        {
            FaultyFileSystem inner;  // lets everything through
            ScopedFileSystemCalls useInner(inner);
            EXPECT_TRUE(WriteFileReplacing(Path("a"), "a"));
        }
        // This runs under the outer seam again, whose WriteLimit of 0 takes no byte, so "b" fails
        // and leaves no file.
        EXPECT_FALSE(WriteFileReplacing(Path("b"), "b"));
    }
    EXPECT_TRUE(WriteFileReplacing(Path("c"), "c"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(FileIoTest, ReadOnlyFileAndFolderGivePermissionDenied) {
    // Root writes anyway; the seam tests above cover root.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files and folders";
    WriteRaw(Path("ro.gda"), "old");
    // The owner may only read the file, so saving over it must report Permission denied and keep
    // its content.
    fs::permissions(Path("ro.gda"), fs::perms::owner_read);
    FileResult r = WriteFileReplacing(Path("ro.gda"), "new");
    EXPECT_EQ(r.reason(), "Permission denied");
    EXPECT_EQ(ReadRaw(Path("ro.gda")), "old");
    // The folder can be read and entered but not written, so no new file can be made in it.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    r = WriteFileReplacing(Path("new.gda"), "new");
    EXPECT_EQ(r.reason(), "Permission denied");
    // Write permission is given back before the listing, so the check and teardown work; only the
    // read-only file remains.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Entries(), std::vector<std::string>{"ro.gda"});
}

}  // namespace
}  // namespace sedrano::test
