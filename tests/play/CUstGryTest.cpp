/*
 * Tests the game settings record: which tasks and phonemes its position and phoneme masks list,
 * the Cp1250 phoneme names, the defaults put on the four shared game records, and the seeded
 * integer shuffle. The helpers build a Vovore2 record with the given masks. They copy what
 * ListTasks or ListPhonemes wrote into a fixed-size array, keeping only the prefix counted by the
 * returned number.
 */
#include "play/CUstGry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "platform/Random.h"
#include "platform/TextCodec.h"

namespace {

CUstGry Settings(uint16_t pozycja, uint16_t gloski) {
    CUstGry ust(CUstGry::kVovore2, "Vovore2");
    ust.Pozycja = pozycja;
    ust.Gloski = gloski;
    return ust;
}

std::vector<uint16_t> Tasks(const CUstGry& ust) {
    std::array<uint16_t, CUstGry::kMaxTasks> out{};
    const int count = ust.ListTasks(out);
    return {out.begin(), out.begin() + count};
}

std::vector<int32_t> Phonemes(const CUstGry& ust) {
    std::array<int32_t, CUstGry::kMaxPhonemes> out{};
    const int count = ust.ListPhonemes(out);
    return {out.begin(), out.begin() + count};
}

TEST(CUstGry, NewRecordHasFewTasksAndNoMasks) {
    const CUstGry ust(CUstGry::kZuvad, "Zuvad");
    EXPECT_EQ(ust.Id, 4);
    EXPECT_EQ(ust.Nazwa, "Zuvad");
    EXPECT_TRUE(ust.IsLevel(1));
    EXPECT_FALSE(ust.HasPosition(POS_ALL));
    EXPECT_FALSE(ust.HasPhoneme(GL_ALL));
}

TEST(CUstGry, ListTasksIsPositionMajor) {
    // Each task is a position bit ORed with a phoneme bit, and the lower position comes first:
    // 0x1000|0x0001, 0x1000|0x0100, then the same two for 0x4000.
    EXPECT_EQ(Tasks(Settings(0x5000, 0x0101)), (std::vector<uint16_t>{0x1001, 0x1100, 0x4001, 0x4100}));
}

TEST(CUstGry, ListTasksWithEveryCombinationGives36InOrder) {
    const std::vector<uint16_t> tasks = Tasks(Settings(POS_ALL, GL_ALL));
    ASSERT_EQ(tasks.size(), 36u);
    EXPECT_EQ(tasks.front(), 0x1001);
    // Indices 11 and 12 show that each position gives 12 tasks, ending at phoneme bit 0x0800, so
    // 36 means three positions.
    EXPECT_EQ(tasks[11], 0x1800);
    EXPECT_EQ(tasks[12], 0x2001);
    EXPECT_EQ(tasks.back(), 0x4800);
    EXPECT_TRUE(std::is_sorted(tasks.begin(), tasks.end()));
}

TEST(CUstGry, ListTasksWithAZeroMaskWritesNothing) {
    for (const CUstGry& ust : {Settings(0, GL_ALL), Settings(POS_ALL, 0), Settings(0, 0)}) {
        std::array<uint16_t, CUstGry::kMaxTasks> out;
        // The 0xBEEF fill shows that a zero mask leaves the array untouched, not just that the
        // count is zero.
        out.fill(0xBEEF);
        EXPECT_EQ(ust.ListTasks(out), 0);
        EXPECT_EQ(out[0], 0xBEEF);
    }
}

TEST(CUstGry, ListPhonemesIgnoresPositionBits) {
    // 0x1100 mixes position bit 0x1000 with phoneme bit 0x0100. Only the phoneme bits come out,
    // each as its own value, in ascending order.
    EXPECT_EQ(Phonemes(Settings(0, 0x1100 | GL_CZ | GL_DZZZ)), (std::vector<int32_t>{4, 256, 2048}));
    EXPECT_EQ(Phonemes(Settings(0, 0xF000)), std::vector<int32_t>{});
}

TEST(CUstGry, PhonemeNames) {
    const std::pair<int, const char*> table[] = {
        {GL_SZ, "SZ"}, {GL_ZZ, "Ż"},   {GL_CZ, "CZ"},  {GL_DZZ, "DŻ"},   {GL_S, "S"},   {GL_Z, "Z"},
        {GL_C, "C"},   {GL_DZ, "DZ"},  {GL_SS, "Ś"},   {GL_ZZZ, "Ź"},    {GL_CC, "Ć"},  {GL_DZZZ, "DŹ"},
        {0, ""},       {0x1100, ""},   {0x0003, ""},   {POS_NAGLOS, ""}, {-1, ""},
    };
    // Names are Cp1250 bytes and are converted to compare with UTF-8 literals. Zero, combined
    // bits, position bits and -1 all give an empty name.
    for (const auto& [bit, name] : table) EXPECT_EQ(plat::Cp1250ToUtf8(PhonemeName(bit)), name) << bit;
    // One byte per letter: the diver's two-letter rule counts characters.
    EXPECT_EQ(PhonemeName(GL_SS), "\x8C");
    EXPECT_EQ(PhonemeName(GL_DZZZ).size(), 2u);
}

TEST(CUstGry, DefaultsGiveEveryGameSAtTheStartWithFewTasks) {
    // Changing two records first shows that ApplyDefaults overwrites earlier values.
    UstZuvad().Poziom = 3;
    UstRuvaro().Gloski = GL_CC;
    ApplyDefaults();
    const std::pair<int32_t, const char*> games[] = {
        {1, "Ruvaro"}, {2, "Vovore2"}, {3, "RoZidAdavor2"}, {4, "Zuvad"}};
    for (const auto& [id, name] : games) {
        const CUstGry& ust = UstGry(id);
        EXPECT_EQ(ust.Id, id);
        EXPECT_EQ(ust.Nazwa, name);
        EXPECT_EQ(ust.Poziom, 1);
        EXPECT_EQ(ust.Pozycja, POS_NAGLOS);
        EXPECT_EQ(ust.Gloski, GL_SS);
    }
    EXPECT_EQ(&UstVovore2(), &UstGry(2));
    EXPECT_THROW(UstGry(0), std::out_of_range);
    EXPECT_THROW(UstGry(5), std::out_of_range);
}

TEST(ShuffleInts, KeepsTheValuesAndDependsOnlyOnTheSeed) {
    std::vector<int32_t> identity(20);
    std::iota(identity.begin(), identity.end(), 0);
    std::vector<int32_t> first = identity, second = identity;
    // Reseeding with the same value before each call makes the vector form and the
    // pointer-plus-count form draw the same numbers, so their results must match.
    plat::FrameworkRandom().Seed(1234);
    ShuffleInts(first);
    plat::FrameworkRandom().Seed(1234);
    ShuffleInts(second.data(), static_cast<int>(second.size()));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, identity);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, identity);
}

TEST(ShuffleInts, EveryPermutationOfThreeAppears) {
    plat::FrameworkRandom().Seed(7);
    std::set<std::vector<int32_t>> seen;
    // With 200 rounds over 6 possible orders, missing one by chance is very unlikely.
    for (int round = 0; round < 200; ++round) {
        std::vector<int32_t> v{1, 2, 3};
        ShuffleInts(v);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ShuffleInts, ZeroOrOneValueIsLeftAlone) {
    int32_t one = 42;
    ShuffleInts(&one, 1);
    ShuffleInts(&one, 0);
    // A null pointer with a nonzero count must also return without touching memory.
    ShuffleInts(nullptr, 5);
    EXPECT_EQ(one, 42);
}

}  // namespace
