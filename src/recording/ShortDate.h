// Dates of the recordings catalogue: whole days since 30 December 1899 (so 1 January 1990 is
// 32874), written and read in the short Polish form dd.mm.yyyy.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace shortdate {

constexpr double kNoDate = 32874.0;  // 1 January 1990: "none"

// "dd.mm.yyyy"; empty for a day outside the years 1 to 9999.
std::string Format(double days);
// The day of "d.m.yyyy" (one or two digits for day and month, four for the year, spaces around
// allowed), or 0 when the text is not a real date in that form.
double Parse(std::string_view text);
// Today on the local calendar.
double Today();
// The day of that moment on the local calendar.
double DayOf(std::time_t moment);

}  // namespace shortdate
