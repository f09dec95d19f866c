/*
 * Tests the plant record's file and stream I/O against images of exactly 6784 bytes.
 * ReadRecordFile copies the first 6784 bytes into the record only when that many are there, and
 * otherwise returns a failing FileResult and leaves the record as it was. WriteRecordFile saves
 * through a temporary file and a rename, so a failed save keeps the old file and leaves no extra
 * directory entry. Full disks and rename errors come from a test::FaultyFileSystem handed to
 * ScopedFileSystemCalls, and each failing FileResult carries an errno through error() and a
 * message through reason(). The stream functions always start at offset 0 of the stream and return
 * how many bytes they moved.
 */
#include "plant/recordfile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plant/defaults.h"
#include "tests/support/faultyfiles.h"

namespace sedrano::test {
namespace {

namespace fs = std::filesystem;

// The raw object bytes, so comparisons see every byte, including NaN patterns, negative zero and
// reserved fields, which == on doubles would not.
std::string Bytes(const TPlantData& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// The same seed always gives the same bytes, and each character takes the low byte of one 32-bit
// draw; each test uses its own seed so its images differ.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

// Copies sizeof r bytes, so s must be at least that long; every caller passes 6784 bytes.
TPlantData FromBytes(const std::string& s) {
    TPlantData r;
    std::memcpy(&r, s.data(), sizeof r);
    return r;
}

class RecordFileTest : public testing::Test {
  protected:
    // The folder name joins the process id and the test name, so each test gets its own folder;
    // remove_all first clears anything left there by an earlier run.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("sedrano-recordfile-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // Gives the owner full rights back first, because one test makes the folder read-only and
        // remove_all could not delete inside it otherwise; the error_code keeps cleanup from
        // throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    static void WriteRaw(const fs::path& p, const std::string& bytes) {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failing ASSERT here returns only from this helper, not from the test that called it.
        ASSERT_TRUE(f.good());
    }
    static std::string ReadRaw(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Tests compare this count with the files they made, to show a save left no temporary file
    // behind.
    size_t EntriesInDir() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
    }

    fs::path dir;
};

TEST_F(RecordFileTest, ReadThenWriteGivesTheSameBytes) {
    // Arbitrary bytes, NaN patterns and tails of strings included, survive.
    const std::string image = RandomBytes(6784, 1);
    WriteRaw(dir / "in.gda", image);
    TPlantData rec = BuiltInDefaults();
    ASSERT_TRUE(ReadRecordFile(dir / "in.gda", rec));
    EXPECT_EQ(Bytes(rec), image);
    ASSERT_TRUE(WriteRecordFile(dir / "out.gda", rec));
    EXPECT_EQ(ReadRaw(dir / "out.gda"), image);
    // Two entries means only in.gda and out.gda exist.
    EXPECT_EQ(EntriesInDir(), 2u);  // no temporary file left behind
}

TEST_F(RecordFileTest, DefaultsRoundTrip) {
    const TPlantData rec = BuiltInDefaults();
    ASSERT_TRUE(WriteRecordFile(dir / "Sedrano.gdt", rec));
    // The saved file holds exactly one record, with no header and no padding.
    EXPECT_EQ(fs::file_size(dir / "Sedrano.gdt"), 6784u);
    EXPECT_EQ(ReadRaw(dir / "Sedrano.gdt")[0], 1);
    // Starting from zero bytes, the match below can only come from the read.
    TPlantData back = ZeroPlantData();
    ASSERT_TRUE(ReadRecordFile(dir / "Sedrano.gdt", back));
    EXPECT_TRUE(SameBytes(back, rec));
}

TEST_F(RecordFileTest, LongerFileReadsItsFirstRecord) {
    // Two records plus 17 bytes: only the first 6784 are taken, and the extra bytes do not make
    // the read fail.
    const std::string bytes = RandomBytes(6784 * 2 + 17, 2);
    WriteRaw(dir / "long.gda", bytes);
    TPlantData rec = ZeroPlantData();
    ASSERT_TRUE(ReadRecordFile(dir / "long.gda", rec));
    EXPECT_EQ(Bytes(rec), bytes.substr(0, 6784));
}

TEST_F(RecordFileTest, UnreadableSourcesLeaveTheRecordUntouched) {
    WriteRaw(dir / "short.gda", RandomBytes(6783, 3));
    WriteRaw(dir / "empty.gda", "");
    fs::create_directory(dir / "folder.gda");
    // A named pipe with no writer, one more source that is not a regular file.
    ASSERT_EQ(::mkfifo((dir / "pipe.gda").c_str(), 0600), 0);
    const fs::path cases[] = {dir / "short.gda",
                              dir / "empty.gda",
                              dir / "folder.gda",
                              dir / "missing.gda",
                              dir / "pipe.gda",
                              dir / "short.gda" / "x",
                              ""};
    // Random bytes, so a read that wrote even part of the record would no longer match.
    const TPlantData before = FromBytes(RandomBytes(6784, 4));
    for (const auto& p : cases) {
        SCOPED_TRACE(p.string());
        TPlantData rec = before;
        EXPECT_FALSE(ReadRecordFile(p, rec));
        EXPECT_TRUE(SameBytes(rec, before));
    }
}

TEST_F(RecordFileTest, FileNameAtTheLengthLimitIsSaved) {
    // 251 characters plus ".gda" make 255 bytes; one entry afterwards shows no other file was left
    // beside it.
    const fs::path target = dir / (std::string(251, 'n') + ".gda");  // 255 bytes, the longest name
    const TPlantData rec = FromBytes(RandomBytes(6784, 13));
    ASSERT_TRUE(WriteRecordFile(target, rec));
    EXPECT_EQ(ReadRaw(target), Bytes(rec));
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(RecordFileTest, OverwriteReplacesALongerFileAndKeepsPermissions) {
    const fs::path target = dir / "calc.gda";
    // The old file is longer than a record, so an exact match below proves none of its 10000-byte
    // tail is left.
    WriteRaw(target, RandomBytes(10000, 5));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const TPlantData rec = FromBytes(RandomBytes(6784, 6));
    ASSERT_TRUE(WriteRecordFile(target, rec));
    EXPECT_EQ(ReadRaw(target), Bytes(rec));
    // Masked with perms::all so only the permission bits are compared; the new file keeps the 0640
    // mode of the one it replaces.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(RecordFileTest, WritingThroughASymbolicLinkReplacesItsTarget) {
    fs::create_directory(dir / "real");
    WriteRaw(dir / "real" / "calc.gda", RandomBytes(6784, 7));
    // The link target is relative and resolves inside dir; after the save the link must still be a
    // link and its target must hold the new bytes.
    fs::create_symlink(fs::path("real") / "calc.gda", dir / "link.gda");
    const TPlantData rec = FromBytes(RandomBytes(6784, 8));
    ASSERT_TRUE(WriteRecordFile(dir / "link.gda", rec));
    EXPECT_TRUE(fs::is_symlink(dir / "link.gda"));
    EXPECT_EQ(ReadRaw(dir / "real" / "calc.gda"), Bytes(rec));
}

TEST_F(RecordFileTest, FailedSaveReportsFailureAndLeavesTheOldFile) {
    // A target in a "folder" that is a regular file: no temporary file can be made.
    const fs::path notAFolder = dir / "plain";
    WriteRaw(notAFolder, "old contents");
    // A target that is a folder: the temporary file is written, the rename fails.
    const fs::path folderTarget = dir / "calc.gda";
    fs::create_directory(folderTarget);
    WriteRaw(folderTarget / "inside", "keep");
    const fs::path emptyFolderTarget = dir / "empty.gda";
    fs::create_directory(emptyFolderTarget);

    const TPlantData rec = BuiltInDefaults();
    // The parent is a regular file, so the save fails before any temporary file exists, and that
    // file stays as it was.
    EXPECT_FALSE(WriteRecordFile(notAFolder / "calc.gda", rec));
    EXPECT_EQ(ReadRaw(notAFolder), "old contents");
    // Renaming onto a folder fails whether it holds files or not, and the folder and its contents
    // survive.
    EXPECT_FALSE(WriteRecordFile(folderTarget, rec));
    EXPECT_EQ(ReadRaw(folderTarget / "inside"), "keep");
    EXPECT_FALSE(WriteRecordFile(emptyFolderTarget, rec));
    EXPECT_TRUE(fs::is_directory(emptyFolderTarget));
    EXPECT_FALSE(WriteRecordFile(dir / "missing" / "calc.gda", rec));
    EXPECT_FALSE(WriteRecordFile("", rec));
    // Three entries means only plain, calc.gda and empty.gda, with no temporary file.
    EXPECT_EQ(EntriesInDir(), 3u);  // no temporary file left behind
}

TEST_F(RecordFileTest, FailedReadsSayWhy) {
    WriteRaw(dir / "short.gda", RandomBytes(6783, 15));
    WriteRaw(dir / "empty.gda", "");
    fs::create_directory(dir / "folder.gda");
    // Too short and empty both give the record layer's own message, and the other two carry the
    // system's text for their errno.
    const std::pair<fs::path, std::string> cases[] = {
        {dir / "short.gda", "Not a calculation file"},
        {dir / "empty.gda", "Not a calculation file"},
        {dir / "folder.gda", "Is a directory"},
        {dir / "missing.gda", "No such file or directory"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file.string());
        TPlantData rec = ZeroPlantData();
        const FileResult r = ReadRecordFile(file, rec);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.reason(), reason);
    }
}

TEST_F(RecordFileTest, SaveOnAFullDiskSaysSoAndKeepsTheOldFile) {
    // Runs as root too: the disk fills through the file layer's seam.
    const fs::path target = dir / "calc.gda";
    const std::string old = RandomBytes(6784, 16);
    WriteRaw(target, old);
    // Limits of 0, 3000 and 6783 bytes stop the write before any byte, in the middle of the
    // record, and one byte short; each pass gets a fresh FaultyFileSystem handed to
    // ScopedFileSystemCalls for that pass only.
    for (const size_t limit : {size_t{0}, size_t{3000}, size_t{6783}}) {
        SCOPED_TRACE(limit);
        test::FaultyFileSystem disk;
        disk.WriteLimit = limit;
        ScopedFileSystemCalls use(disk);
        const FileResult r = WriteRecordFile(target, BuiltInDefaults());
        EXPECT_FALSE(r);
        EXPECT_EQ(r.reason(), "No space left on device");
        EXPECT_EQ(ReadRaw(target), old);
        EXPECT_EQ(EntriesInDir(), 1u);
    }
}

TEST_F(RecordFileTest, FailedRenameKeepsTheOldFile) {
    const fs::path target = dir / "calc.gda";
    const std::string old = RandomBytes(6784, 17);
    WriteRaw(target, old);
    // Here fs is the FaultyFileSystem double and hides the std::filesystem alias; EXDEV makes its
    // rename fail the way a move across devices does.
    test::FaultyFileSystem fs;
    fs.RenameError = EXDEV;
    ScopedFileSystemCalls use(fs);
    const FileResult r = WriteRecordFile(target, BuiltInDefaults());
    EXPECT_EQ(r.error(), EXDEV);
    EXPECT_EQ(r.reason(), "Invalid cross-device link");
    // Exactly one rename attempt: the save neither retries nor falls back to another way of
    // replacing the file.
    EXPECT_EQ(fs.Renames, 1);
    EXPECT_EQ(ReadRaw(target), old);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(RecordFileTest, FailedSaveIntoReadOnlyFolder) {
    // Permission bits do not stop root, so the expected failure could not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const fs::path target = dir / "calc.gda";
    const std::string old = RandomBytes(6784, 9);
    WriteRaw(target, old);
    // Read and search only: the old file can still be read, but no temporary file can be created
    // in the folder.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const FileResult r = WriteRecordFile(target, BuiltInDefaults());
    // Full rights come back straight after the call so the checks below and TearDown can use the
    // folder.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason(), "Permission denied");
    EXPECT_EQ(ReadRaw(target), old);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(RecordFileTest, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    const fs::path target = dir / "calc.gda";
    const std::string old = RandomBytes(6784, 14);
    WriteRaw(target, old);
    // The folder stays writable, so a rename could replace the file, yet the save must refuse with
    // Permission denied.
    fs::permissions(target, fs::perms::owner_read);
    const FileResult r = WriteRecordFile(target, BuiltInDefaults());
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason(), "Permission denied");
    EXPECT_EQ(ReadRaw(target), old);
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST(RecordStream, WriteAndReadAtTheStartOfAStream) {
    const TPlantData rec = FromBytes(RandomBytes(6784, 10));
    // The stream is prefilled with 20000 bytes and its put position moved to 500; the record still
    // lands at offset 0 and the size stays 20000, so it is written in place.
    std::stringstream ss(std::string(20000, 'z'));
    ss.seekp(500);
    ASSERT_TRUE(WriteRecordToStream(ss, rec));
    EXPECT_EQ(ss.str().substr(0, 6784), Bytes(rec));
    EXPECT_EQ(ss.str().size(), 20000u);
    // The read also starts at 0, whatever the get position, and returns the number of bytes it
    // copied.
    ss.seekg(1000);
    TPlantData back = ZeroPlantData();
    EXPECT_EQ(ReadRecordFromStream(ss, back), 6784u);
    EXPECT_TRUE(SameBytes(back, rec));
}

TEST(RecordStream, ShortStreamReplacesOnlyItsBytes) {
    const std::string before = RandomBytes(6784, 11);
    const std::string hundred = RandomBytes(100, 12);
    TPlantData rec = FromBytes(before);
    std::istringstream in(hundred);
    // Only the 100 available bytes are replaced, and the rest of the record keeps its earlier
    // contents.
    EXPECT_EQ(ReadRecordFromStream(in, rec), 100u);
    EXPECT_EQ(Bytes(rec), hundred + before.substr(100));
    std::istringstream empty;
    // An empty stream copies nothing and leaves the record as it was.
    EXPECT_EQ(ReadRecordFromStream(empty, rec), 0u);
    EXPECT_EQ(Bytes(rec), hundred + before.substr(100));
}

}  // namespace
}  // namespace sedrano::test
