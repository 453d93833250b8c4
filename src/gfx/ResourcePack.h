// The process-wide picture pack: interface pictures (buttons, captions, letter glyphs) by name,
// as the picture library's OtworzBMP gives them.
#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

// Where the pack lies; default "resource.pak", relative to the current directory (the program's
// folder after start-up). Setting it closes a pack already opened.
void SetResourcePackPath(const std::string& path);
const std::string& ResourcePackPath();

// True and the named picture at its own size (24-bit); false and the bitmap unchanged when the
// pack or the name is missing or the entry is damaged. The pack is opened on first use and kept.
bool OtworzBMP(const std::string& name, plat::Bitmap& bitmap);

// True if the pack has an entry of that name (whether it decodes is found out by OtworzBMP).
bool PackHasPicture(const std::string& name);
// The named picture's size as the pack's directory gives it, without decoding; 0 x 0 when the
// pack or the name is missing or the entry is damaged on its face.
plat::Size PackPictureSize(const std::string& name);

// The names in the pack at path, in file order; false if it cannot be read as a pack.
bool ListResourcePack(const std::string& path, std::vector<std::string>& names);
