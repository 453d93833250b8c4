/*
 * Turns report values into Polish text: game and amount names, masks of sounds and positions
 * joined as words, local dates from stored UTC times and day numbers, durations, percentages and
 * grouped counts. Day numbers made by ToLocal and read back by FromDayNumber share one scale, so
 * the report's periods and their labels name the same days.
 */
#include "report/ReportText.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "content/Maski.h"
#include "play/CUstGry.h"
#include "platform/TextCodec.h"

namespace report {

namespace {

// Walks single bits from first up to last by doubling, so first and last are bits of the mask;
// each set bit is named in bit order, and an empty mask gives an empty string.
std::string JoinBits(uint16_t mask, uint16_t first, uint16_t last, std::string (*name)(uint16_t)) {
    std::string out;
    for (uint32_t bit = first; bit <= last; bit <<= 1) {
        if (!(mask & bit)) continue;
        if (!out.empty()) out += ", ";
        out += name(static_cast<uint16_t>(bit));
    }
    return out;
}

std::string TwoDigits(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

}  // namespace

std::string GameName(int32_t id) {
    for (const SGameName& game : kGameNames)
        if (game.Id == id) return game.Name;
    if (id == kLusterkoName.Id) return kLusterkoName.Name;
    return "gra " + std::to_string(id);
}

std::string AmountName(int16_t poziom) {
    switch (poziom) {
        case CUstGry::kMalo: return "mało";
        case CUstGry::kSrednio: return "średnio";
        case CUstGry::kDuzo: return "dużo";
        default: return std::to_string(poziom);
    }
}

std::string PhonemeList(uint16_t gloski) { return JoinBits(gloski, GL_SZ, GL_DZZZ, PhonemeLetters); }
std::string PositionList(uint16_t pozycja) { return JoinBits(pozycja, POS_NAGLOS, POS_WYGLOS, PositionName); }

LocalTime ToLocal(const plat::SystemTime& utc) {
    const std::time_t seconds = static_cast<std::time_t>(plat::UnixMsFromSystemTime(utc) / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    LocalTime t;
    t.Year = tm.tm_year + 1900;
    t.Month = tm.tm_mon + 1;
    t.Day = tm.tm_mday;
    t.Hour = tm.tm_hour;
    t.Minute = tm.tm_min;
    t.Second = tm.tm_sec;
    plat::SystemTime civil;
    civil.Year = static_cast<uint16_t>(t.Year);
    civil.Month = static_cast<uint16_t>(t.Month);
    civil.Day = static_cast<uint16_t>(t.Day);
    // Only the local date is set on civil and read back as if it were UTC, so dividing by a day's
    // milliseconds counts local calendar days, whatever the zone's offset.
    t.DayNumber = plat::UnixMsFromSystemTime(civil) / 86400000;
    return t;
}

LocalTime FromDayNumber(int64_t dayNumber) {
    const plat::SystemTime civil = plat::SystemTimeFromUnixMs(dayNumber * 86400000);
    LocalTime t;
    t.Year = civil.Year;
    t.Month = civil.Month;
    t.Day = civil.Day;
    t.DayNumber = dayNumber;
    return t;
}

std::string IsoDate(const LocalTime& t) {
    return std::to_string(t.Year) + "-" + TwoDigits(t.Month) + "-" + TwoDigits(t.Day);
}

std::string IsoDateTime(const LocalTime& t) {
    return IsoDate(t) + " " + TwoDigits(t.Hour) + ":" + TwoDigits(t.Minute) + ":" + TwoDigits(t.Second);
}

std::string ShortDate(const LocalTime& t) { return TwoDigits(t.Day) + "." + TwoDigits(t.Month); }
std::string PolishDate(const LocalTime& t) { return ShortDate(t) + "." + std::to_string(t.Year); }

std::string Duration(int64_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    if (seconds < 3600) return std::to_string(seconds / 60) + " min " + std::to_string(seconds % 60) + " s";
    // From an hour on the seconds are dropped: 3725 s gives "1 godz. 2 min".
    return Number(seconds / 3600) + " godz. " + std::to_string(seconds / 60 % 60) + " min";
}

std::string Percent(int64_t part, int64_t whole) {
    if (whole <= 0) return "–";
    // Adding half the whole before dividing rounds to nearest: 2 of 3 gives (200 + 1) / 3 = 67%.
    return std::to_string((part * 100 + whole / 2) / whole) + "%";
}

std::string OneDecimal(double value) {
    const long long tenths = std::llround(value * 10);
    // The remainder is shown without its sign so the sign appears once, in front: -1.5 is -15
    // tenths, "-1,5".
    return std::to_string(tenths / 10) + "," + std::to_string(std::llabs(tenths % 10));
}

std::string Number(int64_t n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 5) return std::to_string(n);
    std::string out = n < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it: "92590"
        // gets one before its third digit, giving "92 590"; four digits or fewer stay as they are.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u00A0";  // a space the line never breaks at
        out += digits[i];
    }
    return out;
}

std::string CountedNoun(int64_t n, const char* one, const char* few, const char* many) {
    const int64_t last = n % 10, lastTwo = n % 100;
    const char* noun = many;
    // Exactly 1 takes the singular; a last digit of 2 to 4 takes the few form unless the last two
    // are 12 to 14; all else, such as 5, 12 or 21, takes the many form.
    if (n == 1)
        noun = one;
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        noun = few;
    return Number(n) + " " + noun;
}

}  // namespace report
