// What the main menu uses of the recordings catalogue and of the sound recorder. The menu sits
// below the recording layer, so it sees them only through these interfaces; the composition root
// hands it a maker that builds both on the menu form.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TFormMain;

class IRecordingsPanel {
public:
    virtual ~IRecordingsPanel() = default;
    // The first visible row (0 to 7, top first) whose tick box is on, or -1.
    virtual int TickedRow() const = 0;
    // The row's name as typed, which also becomes the slot's name.
    virtual std::string RowName(int row) = 0;
    // "Nagrane/" + file + ".wav" of the row's slot, or empty when it has no file.
    virtual std::string RowPath(int row) const = 0;
    // Stores the row's name, file and today's date in the catalogue file (making the slot's
    // section when it is missing); false when the file cannot be read or written.
    virtual bool PrepareRecording(int row) = 0;
    // Why the last PrepareRecording failed, in Polish.
    virtual std::string CatalogueError() const = 0;
    virtual void ShowRows() = 0;
    // Draws the tick boxes again as they are, after the form has painted its background.
    virtual void RedrawRows() = 0;
    virtual void HideRows() = 0;
    virtual bool ScrollUp() = 0;
    virtual bool ScrollDown() = 0;
};

class IRecorder {
public:
    virtual ~IRecorder() = default;
    virtual bool Open(const std::string& path) = 0;
    virtual bool Record(int limitMs) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    // The device's last error code (0: none) and its text.
    virtual int ErrorCode() const = 0;
    virtual std::string ErrorText() const = 0;
    virtual bool IsBusy() const = 0;
    // The last recording could not be written into its file.
    virtual bool SaveFailed() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

struct MenuRecordings {
    std::unique_ptr<IRecordingsPanel> recordings;
    std::unique_ptr<IRecorder> recorder;
    // Shows the form of the therapist's own voice for the model words, modally; empty: none.
    std::function<void()> openOwnVoice;
};

// Builds the catalogue with its panel on the menu, then the recorder, which calls done when a
// recording or a playback ends by itself.
using RecordingsMaker = std::function<MenuRecordings(TFormMain& menu, std::function<void()> done)>;
