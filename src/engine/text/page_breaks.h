#pragma once

#include <string>
#include <string_view>

namespace engine {

// The characters besides '.', '!' and '?' after which a page of a language may end: Korean writers end clauses
// with commas, and Japanese and Chinese texts run on without the spaces that other scripts end sentences with.
std::u16string_view PageEndMarks(std::string_view language);

// Left alone, a page ends wherever its lines run out, often in the middle of a sentence. Given the number of pages
// that a text was laid out in, this moves each break to the end of the sentence nearest to where an even split
// of the text would put it, within 50 characters either way, by writing <page> there; a boundary with no sentence
// end so near is left to the layout. A run of closing marks (?!) goes with its sentence, and so does one closing
// quotation mark after it; the spaces, line breaks and one <br> that would begin the next page are dropped.
//
// Positions are counted in 16-bit units of the text as written, markup included, as the texts were first broken,
// so that pages end where the players of earlier versions saw them end. A text that already holds <page> was broken
// by its author, or already by this, and is returned as it is.
std::string BreakAtSentenceEnds(std::string_view text, int pages, std::u16string_view marks);

}  // namespace engine
