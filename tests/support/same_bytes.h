// SPDX-License-Identifier: MIT
// A comparison of outputs that may be millions of lines long, whose failure
// says in a few lines what differed instead of printing both.
#ifndef TESTS_SUPPORT_SAME_BYTES_H
#define TESTS_SUPPORT_SAME_BYTES_H

#include <gtest/gtest.h>

#include <string>

// Success when actual holds exactly the bytes of expected. Otherwise the
// failure gives both sizes, the offset of the first byte that differs with a
// few bytes on either side of it in each, and the last bytes of each, all
// escaped so that control bytes and line feeds show; never more than some
// hundred bytes, however large the texts.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

#endif  // TESTS_SUPPORT_SAME_BYTES_H
