/*
 * Lists five labelled places for the about form, built from a FileLocations. The data entry points
 * at the Data folder inside the data folder.
 */
#include "root/ProgramFolders.h"

#include "content/OwnVoice.h"
#include "play/ChildProfiles.h"
#include "recording/CNagData.h"

std::vector<TFormOProgramie::Folder> ProgramFolders(const FileLocations& where) {
    return {{"dane (obrazki, dźwięki)", where.DataDir / "Data"},
            {"statystyki gier", where.UserDir / kStatFileName},
            {"nagrania głosu", where.UserDir / CNagData::kFolder},
            {"dzieci", where.UserDir / kChildrenFolder},
            {"własne nagrania słów", where.UserDir / kOwnVoiceFolder}};
}
