#pragma once
// <regex> for the tests. GCC 12 with the sanitizers reports a "maybe uninitialized" std::function
// deep inside the library's own regex compiler (a false positive); it is silenced for this header
// only, so the same warning still stops the build anywhere in our code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
