/*
 * Keeps one settings record per menu game as a function-local static, made on first use and found
 * by id through UstGry. ListPhonemes and ListTasks turn a record's masks into lists, ApplyDefaults
 * resets every game of kGameNames, and ShuffleInts reorders an array in place.
 */
#include "play/CUstGry.h"

#include <stdexcept>
#include <utility>

#include "platform/Random.h"

namespace {

constexpr uint16_t kPositions[] = {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS};

}  // namespace

CUstGry::CUstGry(int32_t id, std::string nazwa) : Id(id), Nazwa(std::move(nazwa)) {}

int CUstGry::ListPhonemes(std::array<int32_t, kMaxPhonemes>& out) const {
    int count = 0;
    // Walks single bits from the lowest up to GL_DZZZ, so the output comes out in ascending order
    // and a set bit above GL_DZZZ is never listed.
    for (int bit = 1; bit <= GL_DZZZ; bit <<= 1) {
        if (Gloski & bit) out[count++] = bit;
    }
    return count;
}

int CUstGry::ListTasks(std::array<uint16_t, kMaxTasks>& out) const {
    int count = 0;
    // With two chosen positions and three set phonemes, out gets the three phonemes paired with
    // the earlier position of kPositions, then the same three with the later one, six entries in
    // all.
    for (uint16_t position : kPositions) {
        if (!(Pozycja & position)) continue;
        for (int bit = 1; bit <= GL_DZZZ; bit <<= 1) {
            if (Gloski & bit) out[count++] = static_cast<uint16_t>(position | bit);
        }
    }
    return count;
}

void ShuffleInts(std::span<int32_t> values) {
    const int n = static_cast<int>(values.size());
    auto& random = plat::FrameworkRandom();
    // Stops before the last index, which could only be swapped with itself.
    for (int i = 0; i + 1 < n; ++i) {
        const int j = i + random.Uniform(n - i);
        if (j != i) std::swap(values[i], values[j]);
    }
}

CUstGry& UstRuvaro() {
    static CUstGry record(CUstGry::kRuvaro, "Ruvaro");
    return record;
}

CUstGry& UstVovore2() {
    static CUstGry record(CUstGry::kVovore2, "Vovore2");
    return record;
}

CUstGry& UstRoZidAdavor2() {
    static CUstGry record(CUstGry::kRoZidAdavor2, "RoZidAdavor2");
    return record;
}

CUstGry& UstZuvad() {
    static CUstGry record(CUstGry::kZuvad, "Zuvad");
    return record;
}

CUstGry& UstPowiedz() {
    static CUstGry record(CUstGry::kPowiedz, "Powiedz");
    return record;
}

CUstGry& UstGry(int32_t id) {
    switch (id) {
        case CUstGry::kRuvaro: return UstRuvaro();
        case CUstGry::kVovore2: return UstVovore2();
        case CUstGry::kRoZidAdavor2: return UstRoZidAdavor2();
        case CUstGry::kZuvad: return UstZuvad();
        case CUstGry::kPowiedz: return UstPowiedz();
        // kLusterko has no record, so its id lands here too.
        default: throw std::out_of_range("no game with id " + std::to_string(id));
    }
}

void ApplyDefaults() {
    for (const SGameName& game : kGameNames) {
        CUstGry& record = UstGry(game.Id);
        record.Poziom = CUstGry::kMalo;
        record.Pozycja = POS_NAGLOS;
        record.Gloski = GL_SS;
        record.NagrywajProby = true;
        record.PokazLitery = true;
    }
}
