// The cause of a failed file operation in Polish, for messages to the therapist: a short Polish
// phrase for the errors that happen in practice, with the system's own text in parentheses.
#pragma once

#include <string>

namespace plat {

// "brak miejsca na dysku (No space left on device)"
std::string SystemErrorText(int error);

}  // namespace plat
