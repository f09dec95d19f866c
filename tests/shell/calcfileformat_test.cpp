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
    EXPECT_EQ(FileExtension("/a/b.c/plant.gda"), ".gda");
    EXPECT_EQ(FileExtension("/a/b.c/plant"), "");
    EXPECT_EQ(FileExtension("/a/plant.tar.GDA"), ".GDA");
    EXPECT_EQ(ModuleOfExtension(".gda"), 0);
    EXPECT_EQ(ModuleOfExtension(".GDA"), 0);
    EXPECT_EQ(ModuleOfExtension(".gd"), 0);
    EXPECT_EQ(ModuleOfExtension(".gdt"), -1);
    EXPECT_EQ(ModuleOfExtension(""), -1);
    EXPECT_EQ(ModuleOfExtension(".xyz", ".gda.xyz"), 1);
}

TEST(CalcFileFormat, TableOfFiles) {
    const fs::path dir =
        fs::temp_directory_path() / ("sedrano-format-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto write = [&](const std::string& name, std::size_t size, char first) {
        std::string bytes(size, '\0');
        if (size) bytes[0] = first;
        std::ofstream(dir / name, std::ios::binary).write(bytes.data(), bytes.size());
        return dir / name;
    };
    constexpr std::size_t kRec = sizeof(TPlantData);
    struct Case {
        fs::path file;
        TCalcFileCheck result;
    } const cases[] = {
        {write("one.gda", kRec, 1), TCalcFileCheck::Ok},
        {write("two.gda", kRec, 2), TCalcFileCheck::Ok},
        {write("longer.gda", kRec + 100, 1), TCalcFileCheck::Ok},
        {write("three.gda", kRec, 3), TCalcFileCheck::WrongFormat},
        {write("zero.gda", kRec, 0), TCalcFileCheck::WrongFormat},
        {write("UPPER.GDA", kRec, 1), TCalcFileCheck::Ok},
        {write("short.gd", kRec, 1), TCalcFileCheck::Ok},
        {write("short.gda", kRec - 1, 1), TCalcFileCheck::WrongFormat},
        {write("empty.gda", 0, 1), TCalcFileCheck::WrongFormat},
        {write("noextension", kRec, 1), TCalcFileCheck::WrongFormat},
        {write("other.txt", kRec, 1), TCalcFileCheck::WrongFormat},
        {write("defaults.gdt", kRec, 1), TCalcFileCheck::WrongFormat},
        {dir / "missing.gda", TCalcFileCheck::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const TCalcFileTest t = CheckCalcFile(c.file);
        EXPECT_EQ(t.Result, c.result);
        EXPECT_EQ(t.Module, c.result == TCalcFileCheck::Ok ? 0 : -1);
        EXPECT_EQ(t.Error.empty(), c.result != TCalcFileCheck::Unreadable);
    }

    // A write-protected file passes: it is opened for reading only.
    const fs::path readOnly = write("readonly.gda", kRec, 1);
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_EQ(CheckCalcFile(readOnly).Result, TCalcFileCheck::Ok);

    // A folder with the right extension cannot be read.
    fs::create_directories(dir / "folder.gda");
    EXPECT_EQ(CheckCalcFile(dir / "folder.gda").Result, TCalcFileCheck::Unreadable);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sedrano::test
