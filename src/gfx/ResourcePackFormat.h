// The layout of resource.pak, the file of named interface pictures (our stand-in for the
// picture library). All integers little-endian:
//   "MWRP", u32 version, u32 entry count,
//   entries sorted by name: u16 name length, name bytes, u32 width, u32 height, u8 pixel format,
//                           u64 data offset, u32 data length,
//   then the data of each picture, its pixels top-down, left to right, as
//     format 3: raw BGR, width x height x 3 bytes;
//     format 4: BGR runs (flat buttons and letter tiles shrink about fourfold, which a cold start
//               reads from disk sooner than the decoding costs): tokens of a control byte c and
//               either c + 1 literal pixels (c < 0x80, 3 bytes each) or one pixel repeated
//               c - 0x80 + 2 times (c >= 0x80, 3 bytes), adding up to exactly width x height pixels.
#pragma once

#include <cstdint>

namespace resourcepack {

inline constexpr char kMagic[4] = {'M', 'W', 'R', 'P'};
inline constexpr uint32_t kVersion = 1;
inline constexpr uint8_t kFormatBgr24 = 3;
inline constexpr uint8_t kFormatBgr24Runs = 4;
inline constexpr uint32_t kHeaderSize = 12;
// Entry bytes besides the name: length 2, width 4, height 4, format 1, offset 8, data length 4.
inline constexpr uint32_t kEntryFixedSize = 23;
// No picture of ours is anywhere near this; larger sides mark a damaged entry.
inline constexpr uint32_t kMaxSide = 100000;

}  // namespace resourcepack
