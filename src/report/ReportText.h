// The words and numbers of the report and the spreadsheet, in Polish: game names, sounds and
// positions as letters, local dates, durations and percentages.
#pragma once

#include <cstdint>
#include <string>

#include "content/SoundNames.h"
#include "platform/Clock.h"

namespace report {

// The game's name from kGameNames; "gra N" for an unknown id.
std::string GameName(int32_t id);
// The amount of tasks a game was set to, as the menu's buttons say it: "mało", "średnio", "dużo";
// the number itself for a value no menu sets.
std::string AmountName(int16_t poziom);
// "Ś, Ź" for the phonemes set in the mask, in the mask's bit order.
std::string PhonemeList(uint16_t gloski);
// "nagłos, śródgłos" for the positions set in the mask.
std::string PositionList(uint16_t pozycja);

// A moment in the user's time zone; DayNumber counts days since 1970-01-01 there.
struct LocalTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    int64_t DayNumber = 0;
};
// From a stored UTC time that passed IsRealDateTime.
LocalTime ToLocal(const plat::SystemTime& utc);
// The date of a day number (a day in the user's time zone).
LocalTime FromDayNumber(int64_t dayNumber);

std::string IsoDate(const LocalTime& t);      // 2026-03-14
std::string IsoDateTime(const LocalTime& t);  // 2026-03-14 09:05:00
std::string ShortDate(const LocalTime& t);    // 14.03
std::string PolishDate(const LocalTime& t);   // 14.03.2026
// "45 s", "2 min 5 s", "3 godz. 4 min".
std::string Duration(int64_t seconds);
// part / whole as a whole percentage ("67%"); "–" when whole is 0.
std::string Percent(int64_t part, int64_t whole);
// A value with one decimal and a Polish comma ("1,5").
std::string OneDecimal(double value);
// A count as Polish text sets it: from 10 000 on, groups of three digits apart ("92 590").
std::string Number(int64_t n);
// "1 zapis", "3 zapisy", "5 zapisów" and the like: the noun in the form the number asks for.
std::string CountedNoun(int64_t n, const char* one, const char* few, const char* many);

}  // namespace report
