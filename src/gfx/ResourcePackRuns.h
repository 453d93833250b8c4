// The run-length coding of pictures in resource.pak (format 4, see ResourcePackFormat.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace resourcepack {

// Encodes `pixels` BGR pixels. The same pixels always give the same bytes.
std::vector<uint8_t> EncodeRuns(const uint8_t* bgr, size_t pixels);

// True if the stream is whole tokens that add up to exactly `pixels` pixels.
bool RunsGivePixels(const uint8_t* data, size_t size, uint64_t pixels);

// Decodes a stream that RunsGivePixels accepted into 3 x pixels bytes.
void DecodeRuns(const uint8_t* data, size_t size, uint8_t* out);

}  // namespace resourcepack
