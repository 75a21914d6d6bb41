#pragma once

#include <string>
#include <string_view>

#include "engine/content/value.h"

namespace engine {

// JSON is how saved records and the texts of each language are kept. These two turn it into Values and back, and
// a record keeps the order of its keys both ways.
//
// Reading takes one strict JSON document (no comments, nothing after it, a leading UTF-8 byte order mark is
// skipped) and throws an Error with a short reason for anything else: bad syntax, text that is not valid UTF-8, a
// record that names a key twice, a whole number outside 64 bits, or nesting deeper than kMaxJsonDepth. Whole
// numbers become Integer values and everything else that is a number becomes a Number.
Value ParseJson(std::string_view text);

// Compact output is one line; indented output puts each member on its own line, indented by four spaces. Text is
// written as UTF-8 without \u escapes (only quotes, backslashes and control characters are escaped). A Number is
// written in the shortest form that reads back as the same double, and always with a fraction or an exponent
// ("1.0", "0.1", "1e+300"), so that it reads back as a Number and not as an Integer. Throws an Error, writing
// nothing, for text that is not valid UTF-8, a number that is infinite or not a number, a record that holds a key
// twice, or nesting deeper than kMaxJsonDepth.
std::string WriteJson(const Value& value, bool indented);

// Lists and records inside one another, counting the outermost. Real records stay far below it; a document that
// goes deeper is a fault, refused before it can exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;

}  // namespace engine
