// What the main menu's worksheet button asks of the layers above it: the worksheet for a game's
// settings written and opened. The menu sits below the report layer, so the composition root hands
// it a writer, and the menu only tells the therapist how it went.
#pragma once

#include <functional>
#include <string>

class CUstGry;

struct WorksheetAnswer {
    enum class Result {
        Opened,      // written and handed to the desktop's browser
        NoWords,     // the catalogue has no word for the settings; nothing written
        NotWritten,  // Text says why
        NotOpened,   // written, but no browser could be started; Text says where the page is
    };
    Result Outcome = Result::Opened;
    std::string Text;
};

using WorksheetWriter = std::function<WorksheetAnswer(const CUstGry& settings)>;
