// The catalogue file under the faults of real use: damaged files kept aside and mended, missing
// sections made when their slot is used, and two copies of the program writing one folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/WholeFile.h"
#include "recording/CNagCatalogueFile.h"
#include "recording/CNagData.h"
#include "recording/ShortDate.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Section(int slot, const std::string& name) {
    const std::string file = name.empty() ? "" : "Nagranie" + std::to_string(slot);
    return "[Nagranie" + std::to_string(slot) + "]\r\nPlik=" + file + "\r\nNazwa=" + name + "\r\nData=01.02.2020\r\n\r\n";
}

CNagCatalogueFile::SSlot Recorded(int slot, const std::string& name) {
    return {"Nagranie" + std::to_string(slot), name, shortdate::Parse("17.12.2026")};
}

struct CatalogueFolder {
    testsupport::TempDir dir;
    fs::path folder = dir / "Nagrane";
    fs::path file = folder / "record.xtr";
    CNagCatalogueFile catalogue{folder, file};
    CatalogueFolder() { fs::create_directories(folder); }
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST(CatalogueMend, ADamagedFileIsKeptAsideAndTheReadableSlotsStay) {
    CatalogueFolder f;
    const std::string damaged = "[Nagranie0\r\nPlik=Nagranie0\r\nNazwa=Ala\r\n" + std::string(5000, '#') + "\r\n" + Section(2, "Ewa");
    f.Write(damaged);
    CNagCatalogueFile::Slots slots;
    ASSERT_TRUE(f.catalogue.Read(slots));
    EXPECT_EQ(slots[0].name, "Ala");
    EXPECT_EQ(slots[0].file, "Nagranie0");
    EXPECT_EQ(slots[2].name, "Ewa");
    EXPECT_EQ(f.catalogue.KeptAside(), f.folder / "record-uszkodzony.xtr");
    EXPECT_EQ(ReadText(f.folder / "record-uszkodzony.xtr"), damaged);
    // The mended file holds all thirty sections, and reading it again changes nothing more.
    const std::string mended = ReadText(f.file);
    EXPECT_NE(mended.find("[Nagranie0]\r\nPlik=Nagranie0\r\nNazwa=Ala\r\n"), std::string::npos);
    EXPECT_NE(mended.find("[Nagranie29]\r\n"), std::string::npos);
    CNagCatalogueFile again(f.folder, f.file);
    ASSERT_TRUE(again.Read(slots));
    EXPECT_TRUE(again.KeptAside().empty());
    EXPECT_EQ(ReadText(f.file), mended);
    // A second damage finds the first copy and keeps its own beside it.
    f.Write("");
    ASSERT_TRUE(again.Read(slots));
    EXPECT_EQ(again.KeptAside(), f.folder / "record-uszkodzony-2.xtr");
    EXPECT_EQ(ReadText(f.folder / "record-uszkodzony.xtr"), damaged);
}

TEST(CatalogueMend, AMissingSectionIsMadeWhenItsSlotIsUsed) {
    CatalogueFolder f;
    std::string text;
    for (int slot = 0; slot < 30; ++slot)
        if (slot != 1) text += Section(slot, slot == 2 ? "Ewa" : "");
    f.Write(text);
    CNagCatalogueFile::Slots slots;
    ASSERT_TRUE(f.catalogue.Read(slots));
    EXPECT_EQ(slots[2].name, "Ewa");  // the slots after the gap keep theirs
    EXPECT_EQ(ReadText(f.file), text);  // a gap is no damage
    ASSERT_TRUE(f.catalogue.WriteSlot(1, Recorded(1, "Ola"), slots));
    EXPECT_EQ(slots[1].name, "Ola");
    const CIniText written = CIniText::Parse(ReadText(f.file));
    EXPECT_EQ(written.Read("Nagranie1", "Plik"), "Nagranie1");
    EXPECT_EQ(written.Read("Nagranie1", "Data"), "17.12.2026");
    EXPECT_EQ(written.Read("Nagranie2", "Nazwa"), "Ewa");
    EXPECT_TRUE(f.catalogue.KeptAside().empty());
}

TEST(CatalogueMend, NamesAreCutToASaneLengthOnReading) {
    CatalogueFolder f;
    f.Write(Section(0, std::string(1 << 20, 'x')));
    CNagCatalogueFile::Slots slots;
    ASSERT_TRUE(f.catalogue.Read(slots));
    EXPECT_EQ(slots[0].name, std::string(CNagData::kMaxNameLength, 'x'));
    EXPECT_LT(fs::file_size(f.file), 4096u);
    EXPECT_EQ(fs::file_size(f.folder / "record-uszkodzony.xtr"), Section(0, std::string(1 << 20, 'x')).size());
}

TEST(CatalogueMend, AFolderInItsPlaceIsNamedAndLeftAlone) {
    CatalogueFolder f;
    fs::create_directory(f.file);
    CNagCatalogueFile::Slots slots;
    EXPECT_FALSE(f.catalogue.Read(slots));
    EXPECT_NE(f.catalogue.Error().find("folder"), std::string::npos);
    EXPECT_FALSE(f.catalogue.WriteSlot(0, Recorded(0, "Ala"), slots));
    EXPECT_NE(f.catalogue.Error().find(f.file.string()), std::string::npos);
    EXPECT_TRUE(fs::is_directory(f.file));
    EXPECT_TRUE(f.catalogue.KeptAside().empty());
}

// The catalogue is flushed before its rename: a write that fails anywhere leaves the old one.
TEST(CatalogueMend, AFailedWriteLeavesTheCatalogueAsItWas) {
    CatalogueFolder f;
    ASSERT_TRUE(f.catalogue.CreateIfMissing());
    CNagCatalogueFile::Slots slots;
    ASSERT_TRUE(f.catalogue.WriteSlot(0, Recorded(0, "Ala"), slots));
    const std::string before = ReadText(f.file);
    for (const auto& inject : std::vector<void (*)(plat::WriteFaults&)>{
             [](plat::WriteFaults& w) { w.FailAfterBytes = 100; }, [](plat::WriteFaults& w) { w.DiskFull = true; },
             [](plat::WriteFaults& w) { w.StopBeforeRename = true; }}) {
        inject(plat::InjectedWriteFaults());
        EXPECT_FALSE(f.catalogue.WriteSlot(1, Recorded(1, "Ola"), slots));
        plat::InjectedWriteFaults() = {};
        EXPECT_NE(f.catalogue.Error().find(f.file.string()), std::string::npos) << f.catalogue.Error();
        EXPECT_EQ(ReadText(f.file), before);
    }
    plat::RemoveLeftoverTemporaries(f.folder);
    EXPECT_EQ(std::distance(fs::directory_iterator(f.folder), fs::directory_iterator()), 1);
}

// Two copies of the program, each a process of its own, record different slots at the same time;
// each has read the catalogue before the other wrote. Every entry survives.
TEST(CatalogueMend, TwoWritersOnOneFolderLoseNothing) {
    CatalogueFolder f;
    ASSERT_TRUE(f.catalogue.CreateIfMissing());
    CNagCatalogueFile::Slots stale;
    ASSERT_TRUE(f.catalogue.Read(stale));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const int first = child == 0 ? 0 : 15;
    CNagCatalogueFile mine(f.folder, f.file);
    bool ok = true;
    for (int slot = first; slot < first + 15; ++slot) {
        CNagCatalogueFile::Slots slots = stale;
        ok = mine.WriteSlot(slot, Recorded(slot, child == 0 ? "dziecko" : "rodzic"), slots) && ok;
    }
    if (child == 0) ::_exit(ok ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(ok);
    CNagCatalogueFile::Slots slots;
    ASSERT_TRUE(f.catalogue.Read(slots));
    for (int slot = 0; slot < 30; ++slot) {
        EXPECT_EQ(slots[slot].file, "Nagranie" + std::to_string(slot)) << slot;
        EXPECT_EQ(slots[slot].name, slot < 15 ? "dziecko" : "rodzic") << slot;
    }
    EXPECT_TRUE(f.catalogue.KeptAside().empty());
}

// Two catalogues of one folder in one process, as two copies see it: the second writes after the
// first without reading in between.
TEST(CatalogueMend, AStaleCopyWritesOnlyItsOwnSlot) {
    testsupport::TempDir dir;
    CNagData a(dir.Path()), b(dir.Path());
    ASSERT_EQ(a.Record(0).file, "");
    ASSERT_EQ(b.Record(3).file, "");  // both have read the fresh file
    ASSERT_TRUE(a.PrepareRecording(0));
    ASSERT_TRUE(b.PrepareRecording(3));
    const CIniText written = CIniText::Parse(ReadText(dir / "Nagrane/record.xtr"));
    EXPECT_EQ(written.Read("Nagranie0", "Plik"), "Nagranie0");
    EXPECT_EQ(written.Read("Nagranie3", "Plik"), "Nagranie3");
    EXPECT_EQ(b.Record(0).file, "Nagranie0");  // and b now knows what a wrote
}

}  // namespace
