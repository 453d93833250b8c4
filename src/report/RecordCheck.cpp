/*
 * Decides whether a statistics record can be used, returning the first problem found in a fixed
 * order, and names each problem in Polish for the spreadsheet.
 */
#include "report/RecordCheck.h"

#include "report/ReportStats.h"

namespace report {

namespace {

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool IsRealDateTime(const plat::SystemTime& t) {
    // Month is checked first because DaysInMonth indexes its table with month - 1.
    if (t.Month < 1 || t.Month > 12) return false;
    if (t.Day < 1 || t.Day > DaysInMonth(t.Year, t.Month)) return false;
    return t.Hour < 24 && t.Minute < 60 && t.Second < 60 && t.Milliseconds < 1000;
}

RecordProblem CheckRecord(const StatRecord& record, int64_t nowUnixMs) {
    if (record.IdGry < 1 || record.IdGry > kGameCount) return RecordProblem::UnknownGame;
    // A date is proved real before it is converted to milliseconds. Because the checks run in
    // order, a record with both a bad game and a bad date reports UnknownGame.
    if (record.Poczatek.Year < 2000 || !IsRealDateTime(record.Poczatek)) return RecordProblem::BadDate;
    if (plat::UnixMsFromSystemTime(record.Poczatek) > nowUnixMs) return RecordProblem::FutureDate;
    if (record.Czas < 0 || record.Pomoc < 0 || record.Dobre < 0 || record.Zle < 0) return RecordProblem::NegativeCount;
    return RecordProblem::None;
}

const char* ProblemText(RecordProblem problem) {
    switch (problem) {
        case RecordProblem::None: return "";
        case RecordProblem::UnknownGame: return "nieznana gra";
        case RecordProblem::BadDate: return "niemożliwa data";
        case RecordProblem::FutureDate: return "data z przyszłości";
        case RecordProblem::NegativeCount: return "ujemne liczby";
    }
    return "";
}

}  // namespace report
