/*
 * Builds a failure message from an errno value: a short Polish phrase for common file errors, with
 * the C library's own text in parentheses. Errors that share a cause, such as EACCES and EPERM,
 * share a phrase, and any unlisted value gets a general system-error phrase.
 */
#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

const char* PolishCause(int error) {
    switch (error) {
        case ENOENT: return "plik lub folder nie istnieje";
        case ENOTDIR: return "w ścieżce jest plik zamiast folderu";
        case EISDIR: return "w tym miejscu jest folder";
        case EACCES:
        case EPERM: return "brak uprawnień";
        case EROFS: return "dysk jest tylko do odczytu";
        case ENOSPC:
        case EDQUOT: return "brak miejsca na dysku";
        case EIO: return "błąd odczytu lub zapisu dysku";
        case EMFILE:
        case ENFILE: return "za dużo otwartych plików";
        case ENAMETOOLONG: return "za długa nazwa";
        case EEXIST: return "coś już leży w tym miejscu";
        case EWOULDBLOCK: return "plik jest zajęty przez inny program";
        default: return "błąd systemu";
    }
}

}  // namespace

std::string SystemErrorText(int error) {
    // strerror supplies the system text for any value, including ones not listed above.
    return std::string(PolishCause(error)) + " (" + std::strerror(error) + ")";
}

}  // namespace plat
