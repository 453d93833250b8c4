// One copy of the program per folder of user files, whatever runtime folder each copy has (a
// copy started without XDG_RUNTIME_DIR has another one): a lock on a file in that folder, held
// for the object's life and let go by the system however the process ends.
#pragma once

#include <filesystem>

#include "platform/FileDescriptor.h"

namespace plat {

class CopyLock {
public:
    enum class State {
        Held,        // this copy has the folder
        OtherCopy,   // another copy of the program has it
        Unavailable  // no lock can be made there (read-only, no locks): nothing is known
    };

    explicit CopyLock(const std::filesystem::path& file);
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    State GetState() const { return state_; }

private:
    FileDescriptor fd_;
    State state_ = State::Unavailable;
};

}  // namespace plat
