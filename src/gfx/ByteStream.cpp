/*
 * Implements the little-endian readers and the memory and file byte sources. Both sources clamp a
 * seek past the end to the end and report it as false.
 */
#include "gfx/ByteStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

bool CByteStream::ReadI16(int16_t& v) {
    uint8_t b[2];
    if (!ReadExact(b, 2)) return false;
    v = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return true;
}

bool CByteStream::ReadI32(int32_t& v) {
    uint8_t b[4];
    if (!ReadExact(b, 4)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                             (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
    return true;
}

size_t CMemoryStream::Read(void* dest, size_t size) {
    // pos_ never exceeds size_, so size_ - pos_ cannot wrap; at the end n is 0 and nothing is
    // copied.
    const size_t n = std::min(size, size_ - pos_);
    if (n > 0) std::memcpy(dest, data_ + pos_, n);
    pos_ += n;
    return n;
}

bool CMemoryStream::Seek(uint64_t position) {
    if (position > size_) {
        pos_ = size_;
        return false;
    }
    pos_ = static_cast<size_t>(position);
    return true;
}

CFileStream::CFileStream(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw CFileError("Nie można otworzyć pliku " + path + ": " + std::strerror(errno));
    // If the size cannot be found it stays 0, and any Seek past 0 then reports false.
    if (std::fseek(file_, 0, SEEK_END) == 0) {
        const long end = std::ftell(file_);
        if (end > 0) size_ = static_cast<uint64_t>(end);
    }
    if (std::fseek(file_, 0, SEEK_SET) != 0) {
        // The file is closed here because no destructor runs for an object whose constructor
        // threw.
        std::fclose(file_);
        file_ = nullptr;
        throw CFileError("Nie można czytać pliku " + path);
    }
}

CFileStream::~CFileStream() {
    if (file_) std::fclose(file_);
}

size_t CFileStream::Read(void* dest, size_t size) {
    const size_t n = std::fread(dest, 1, size, file_);
    pos_ += n;
    // A short read without a device error is the end of the file and is returned as a count.
    if (n < size && std::ferror(file_)) throw CFileError("Błąd odczytu pliku " + path_);
    return n;
}

bool CFileStream::Seek(uint64_t position) {
    const bool inside = position <= size_;
    const uint64_t target = inside ? position : size_;
    if (std::fseek(file_, static_cast<long>(target), SEEK_SET) != 0)
        throw CFileError("Błąd odczytu pliku " + path_);
    pos_ = target;
    return inside;
}
