// Byte sources for the readers of our own file formats (byte bitmaps, fonts, font sets):
// a file or a block of memory behind one small interface, so a test or a fuzzer feeds the
// same code the game feeds from disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

// A file that cannot be opened or read (the platform's file error).
class CFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CByteStream {
public:
    virtual ~CByteStream() = default;
    // Reads up to size bytes; returns how many were read (fewer only at the end of the data).
    // A device error raises CFileError.
    virtual size_t Read(void* dest, size_t size) = 0;
    // Moves to an absolute position; false if it lies past the end (the position is then at the end).
    virtual bool Seek(uint64_t position) = 0;
    virtual uint64_t Position() const = 0;
    virtual uint64_t Size() const = 0;
    uint64_t Remaining() const { return Size() > Position() ? Size() - Position() : 0; }

    // Little-endian helpers; false on a short read.
    bool ReadExact(void* dest, size_t size) { return Read(dest, size) == size; }
    bool ReadU8(uint8_t& v) { return ReadExact(&v, 1); }
    bool ReadI16(int16_t& v);
    bool ReadI32(int32_t& v);
};

// Reads a borrowed block of memory.
class CMemoryStream : public CByteStream {
public:
    CMemoryStream(const void* data, size_t size)
        : data_(static_cast<const uint8_t*>(data)), size_(size) {}
    size_t Read(void* dest, size_t size) override;
    bool Seek(uint64_t position) override;
    uint64_t Position() const override { return pos_; }
    uint64_t Size() const override { return size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Reads a file, opened for reading only and closed by the destructor.
class CFileStream : public CByteStream {
public:
    // Raises CFileError when the file cannot be opened.
    explicit CFileStream(const std::string& path);
    ~CFileStream() override;
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    size_t Read(void* dest, size_t size) override;
    bool Seek(uint64_t position) override;
    uint64_t Position() const override { return pos_; }
    uint64_t Size() const override { return size_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    uint64_t size_ = 0;
    uint64_t pos_ = 0;
};
