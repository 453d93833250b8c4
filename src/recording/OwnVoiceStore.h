// Keeps and removes the therapist's own recordings of the model words, and moves them in and out
// of a folder of sound files (a phone's recordings, a colleague's export). Every write goes to a
// temporary file that is renamed into place, so a failure leaves the previous sound in use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "content/WordTable.h"

// Writes the prepared sound as the word's own recording; false with a message when it cannot.
bool KeepOwnVoice(const std::string& key, const std::vector<int16_t>& samples, std::string* error);
// Back to the synthesised voice; true when no own recording is left.
bool RemoveOwnVoice(const std::string& key, std::string* error);

// Reads every <key>.<ext> of the folder whose key is one of the words, prepares and keeps it, and
// writes one line per file to out. 0 when at least one was kept, 1 when none.
int ImportOwnVoices(const std::filesystem::path& from, std::span<const WordSource> words, std::ostream& out,
                    std::ostream& err);
// Writes each own recording as <key>.wav into the folder (made when missing). 0 when every own
// recording was written and there was at least one, 1 otherwise.
int ExportOwnVoices(const std::filesystem::path& to, std::span<const WordSource> words, std::ostream& out,
                    std::ostream& err);
