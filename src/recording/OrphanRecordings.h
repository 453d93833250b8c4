// Recordings whose catalogue entry was lost (a catalogue deleted, emptied or damaged past
// reading) still lie in the folder as Nagranie<n>.wav. They are taken back into free slots, with
// the day of the file and no name, so that no row shows empty over a recording and no new take
// replaces one unseen.
#pragma once

#include <filesystem>

class CIniText;

// Gives every Nagranie*.wav of the folder that no slot of the catalogue names a free slot: its
// own number's when that one is free, else the first free one. True when any was taken back.
bool TakeBackOrphanRecordings(const std::filesystem::path& folder, CIniText& catalogue);
