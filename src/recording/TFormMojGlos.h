// The "Mój głos" form of the recordings tab: the catalogue's words in a scrolling list, each with
// its picture and whether the games say it in the therapist's own voice or the synthesised one.
// For the chosen word the therapist records, listens, keeps or records again, and can go back to
// the synthesised voice.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "content/WordTable.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "recording/VoiceTake.h"
#include "recording/VoiceWordList.h"

class TFormMojGlos : public plat::Form {
public:
    enum class Button { Record, Listen, Keep, RecordAgain, Restore, Stop, Close };

    explicit TFormMojGlos(std::span<const WordSource> words);
    ~TFormMojGlos() override;

    // What the form shows, in screen coordinates, for the tests and the screenshots.
    std::vector<Button> Buttons() const;
    plat::Rect ButtonRect(Button button) const;
    const std::vector<VoiceListLine>& Lines() const { return lines_; }
    // The line's place in the list, or an empty rectangle when it is scrolled out of sight.
    plat::Rect LineRect(int line) const;
    int FirstVisibleLine() const { return first_; }
    int SelectedLine() const { return selected_; }
    const std::string& Status() const { return status_; }
    const VoiceTake& Take() const { return take_; }

private:
    struct Geometry;

    void Paint();
    void PaintList(plat::Canvas& canvas);
    void PaintScrollBar(plat::Canvas& canvas);
    // The scroll bar's thumb as drawn and as clicks find it; empty when the whole list fits.
    plat::Rect ThumbRect() const;
    void PaintPanel(plat::Canvas& canvas);
    void PaintButton(plat::Canvas& canvas, Button button);
    void MouseDown(int x, int y);
    void KeyDown(int& key);
    void Press(Button button);
    void StartRecording();
    void TakeFinished();
    void KeepTake();
    void RestoreSynthesis();
    void Select(int line);
    void ScrollTo(int first);
    void MoveSelection(int by);
    int VisibleLines() const;
    const WordSource* SelectedWord() const;
    const plat::Bitmap& SmallPicture(const std::string& key);
    bool HasOwn(const std::string& key) const { return ownVoices_.count(key) > 0; }
    void ShowError(const std::string& text);

    std::unique_ptr<Geometry> g_;
    std::vector<VoiceListLine> lines_;
    int first_ = 0;
    int selected_ = -1;
    std::string status_;
    // The words said in the own voice, looked up once when the form is made and kept up to date by
    // its own keep and restore: the list and the panel ask for every word at every paint.
    std::set<std::string> ownVoices_;
    VoiceTake take_;
    std::map<std::string, std::unique_ptr<plat::Bitmap>> smallPictures_;
    std::unique_ptr<plat::Bitmap> largePicture_;
    std::string largePictureKey_;
};
