/*
 * Converts between catalogue day numbers and dd.mm.yyyy text. Day numbers count from 1899-12-30
 * and are moved by kEpochShift to day counts from 1970. DaysFromCivil and CivilFromDays turn those
 * counts into year, month and day and back. DayOf takes the local calendar date of a time_t.
 */
#include "recording/ShortDate.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace shortdate {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Moving January and February to the end of the year before puts the leap day last. For 1
    // January 1990 the result is 7305, and Parse adds 25569 to give 32874.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

constexpr long long kEpochShift = 25569;  // 1970-01-01 in days since 1899-12-30

unsigned DaysInMonth(long long y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1 to maxDigits digits at pos.
bool ReadNumber(std::string_view t, size_t& pos, size_t minDigits, size_t maxDigits, unsigned& out) {
    size_t n = 0;
    out = 0;
    while (pos < t.size() && IsDigit(t[pos]) && n < maxDigits) {
        out = out * 10 + static_cast<unsigned>(t[pos] - '0');
        ++pos;
        ++n;
    }
    // A run of digits longer than maxDigits fails rather than being split: "123" with at most 2
    // reads 12, then sees the 3 and gives false.
    return n >= minDigits && (pos >= t.size() || !IsDigit(t[pos]));
}

}  // namespace

std::string Format(double days) {
    // A fractional day is floored, so any time of day is dropped. Non-finite or out-of-range
    // values give empty text.
    if (!std::isfinite(days) || days < -693593 || days > 2958465) return {};
    long long y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(static_cast<long long>(std::floor(days)) - kEpochShift, y, m, d);
    char text[48];
    std::snprintf(text, sizeof text, "%02u.%02u.%04lld", d, m, y);
    return text;
}

double Parse(std::string_view t) {
    size_t pos = 0;
    while (pos < t.size() && t[pos] == ' ') ++pos;
    unsigned d = 0, m = 0, y = 0;
    if (!ReadNumber(t, pos, 1, 2, d) || pos >= t.size() || t[pos++] != '.') return 0;
    if (!ReadNumber(t, pos, 1, 2, m) || pos >= t.size() || t[pos++] != '.') return 0;
    // The year needs exactly four digits, so "1.1.90" gives 0.
    if (!ReadNumber(t, pos, 4, 4, y)) return 0;
    while (pos < t.size() && t[pos] == ' ') ++pos;
    if (pos != t.size()) return 0;
    // m is checked before DaysInMonth, so the table is never read outside its twelve months. Year
    // 0000 and 31.04 are refused here.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return 0;
    return static_cast<double>(DaysFromCivil(y, m, d) + kEpochShift);
}

double Today() { return DayOf(std::time(nullptr)); }

double DayOf(std::time_t moment) {
    std::tm local{};
    // Only the date fields of the local time are used, so the hour is dropped.
    localtime_r(&moment, &local);
    return static_cast<double>(DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                             static_cast<unsigned>(local.tm_mday)) + kEpochShift);
}

}  // namespace shortdate
