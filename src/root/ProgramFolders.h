// The places of the program's files as the about form shows them: the folders the help lists, by
// the names it gives them.
#pragma once

#include <vector>

#include "app/TFormOProgramie.h"
#include "root/FileLocations.h"

std::vector<TFormOProgramie::Folder> ProgramFolders(const FileLocations& where);
