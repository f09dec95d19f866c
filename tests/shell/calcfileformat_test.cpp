// The format test of calculation files, as a table of files.
#include "shell/calcfileformat.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plant/plantdata.h"

namespace sedrano::test {
namespace {

namespace fs = std::filesystem;

TEST(CalcFileFormat, Extensions) {
    // Only the last path component counts, so the dot in "b.c" is ignored. A name without a dot
    // yields "", and the case is kept.
    EXPECT_EQ(FileExtension("/a/b.c/plant.gda"), ".gda");
    EXPECT_EQ(FileExtension("/a/b.c/plant"), "");
    EXPECT_EQ(FileExtension("/a/plant.tar.GDA"), ".GDA");
    EXPECT_EQ(ModuleOfExtension(".gda"), 0);
    // Extensions match without regard to case. ".gd" maps to module 0 as well, but ".gdt" does
    // not.
    EXPECT_EQ(ModuleOfExtension(".GDA"), 0);
    EXPECT_EQ(ModuleOfExtension(".gd"), 0);
    EXPECT_EQ(ModuleOfExtension(".gdt"), -1);
    EXPECT_EQ(ModuleOfExtension(""), -1);
    // The second argument lists the extensions as one string. ".xyz" is the second entry of
    // ".gda.xyz", so the result is 1.
    EXPECT_EQ(ModuleOfExtension(".xyz", ".gda.xyz"), 1);
    EXPECT_EQ(ListedExtensions(), ".gda");
    // The string is split at each dot, the parts are joined with ", ", and trailing blanks are
    // dropped.
    EXPECT_EQ(ListedExtensions(".gda.xyz.c  "), ".gda, .xyz, .c");
}

TEST(CalcFileFormat, TableOfFiles) {
    const fs::path dir =
        fs::temp_directory_path() / ("sedrano-format-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Each file is zero-filled except its first byte, so only size, name and first byte vary
    // between cases.
    const auto write = [&](const std::string& name, std::size_t size, char first) {
        std::string bytes(size, '\0');
        if (size) bytes[0] = first;
        std::ofstream(dir / name, std::ios::binary).write(bytes.data(), bytes.size());
        return dir / name;
    };
    // A file must hold at least one full record: one byte less is TooShort, while any extra length
    // passes.
    constexpr std::size_t kRec = sizeof(TPlantData);
    const fs::path fifo = dir / "pipe.gda";
    // The named pipe is the non-regular file that sits in the data folder with a valid extension.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    using W = TWrongFormat;
    struct Case {
        fs::path file;
        TCalcFileCheck result;
        TWrongFormat why;
        long long size;  // with TooShort
        int first;       // with FirstByte
    } const cases[] = {
        {write("one.gda", kRec, 1), TCalcFileCheck::Ok, W::None, 0, 0},
        {write("two.gda", kRec, 2), TCalcFileCheck::Ok, W::None, 0, 0},
        {write("longer.gda", kRec + 100, 1), TCalcFileCheck::Ok, W::None, 0, 0},
        {write("three.gda", kRec, 3), TCalcFileCheck::WrongFormat, W::FirstByte, 0, 3},
        {write("zero.gda", kRec, 0), TCalcFileCheck::WrongFormat, W::FirstByte, 0, 0},
        {write("high.gda", kRec, '\xFF'), TCalcFileCheck::WrongFormat, W::FirstByte, 0, 255},
        {write("UPPER.GDA", kRec, 1), TCalcFileCheck::Ok, W::None, 0, 0},
        {write("short.gd", kRec, 1), TCalcFileCheck::Ok, W::None, 0, 0},
        {write("dot.", kRec, 2), TCalcFileCheck::Ok, W::None, 0, 0},
        {write("short.gda", kRec - 1, 1), TCalcFileCheck::WrongFormat, W::TooShort,
         static_cast<long long>(kRec - 1), 0},
        {write("small.gda", 3000, 1), TCalcFileCheck::WrongFormat, W::TooShort, 3000, 0},
        {write("empty.gda", 0, 1), TCalcFileCheck::WrongFormat, W::TooShort, 0, 0},
        // Size comes before the extension, the extension before the first byte.
        {write("small.txt", 10, 7), TCalcFileCheck::WrongFormat, W::TooShort, 10, 0},
        {write("noextension", kRec, 1), TCalcFileCheck::WrongFormat, W::Extension, 0, 0},
        {write("other.txt", kRec, 1), TCalcFileCheck::WrongFormat, W::Extension, 0, 0},
        {write("defaults.gdt", kRec, 7), TCalcFileCheck::WrongFormat, W::Extension, 0, 0},
        {fifo, TCalcFileCheck::WrongFormat, W::NotRegular, 0, 0},
        {"/dev/null", TCalcFileCheck::WrongFormat, W::NotRegular, 0, 0},
        {dir / "missing.gda", TCalcFileCheck::Unreadable, W::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const TCalcFileTest t = CheckCalcFile(c.file);
        EXPECT_EQ(t.Result, c.result);
        // The module is 0 only for a file that passes, because every passing case here has a
        // module-0 extension; every other result gives -1.
        EXPECT_EQ(t.Module, c.result == TCalcFileCheck::Ok ? 0 : -1);
        // Error text appears only when the file cannot be read. A wrong format is described by Why
        // instead.
        EXPECT_EQ(t.Error.empty(), c.result != TCalcFileCheck::Unreadable);
        EXPECT_EQ(t.Why, c.why);
        if (c.why == W::TooShort) {
            EXPECT_EQ(t.Size, c.size);
        }
        if (c.why == W::FirstByte) {
            EXPECT_EQ(t.FirstByte, c.first);
        }
    }

    // A write-protected file passes: it is opened for reading only.
    const fs::path readOnly = write("readonly.gda", kRec, 1);
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_EQ(CheckCalcFile(readOnly).Result, TCalcFileCheck::Ok);

    // A folder with the right extension cannot be read.
    fs::create_directories(dir / "folder.gda");
    // Unlike the pipe and /dev/null, a folder is reported as Unreadable rather than NotRegular.
    EXPECT_EQ(CheckCalcFile(dir / "folder.gda").Result, TCalcFileCheck::Unreadable);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sedrano::test
