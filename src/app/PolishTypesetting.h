// Polish typesetting keeps a one-letter word ("i", "w", "z", "o", "a", "u") on the line of the
// word after it: a lone letter at the end of a line reads as an error.
#pragma once

#include <string>

// The text with the space after every one-letter word made a no-break space (U+00A0), at which
// no line is ever broken.
std::string KeepShortWordsWithNext(const std::string& utf8);
