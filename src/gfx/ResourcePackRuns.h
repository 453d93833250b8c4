// The run-length coding of pictures in resource.pak (format 4, see ResourcePackFormat.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace resourcepack {

// Encodes `pixels` BGR pixels. The same pixels always give the same bytes.
std::vector<uint8_t> EncodeRuns(const uint8_t* bgr, size_t pixels);

// Decodes the stream into `out`, which holds 3 x pixels bytes. True only if the stream is whole
// tokens that add up to exactly `pixels` pixels; on false, `out` holds a partial picture.
bool DecodeRuns(const uint8_t* data, size_t size, uint8_t* out, uint64_t pixels);

}  // namespace resourcepack
