// Where a line of text may break, by the Unicode line-breaking rules (through ICU): after
// spaces, between the characters of Chinese and Japanese, never before closing punctuation
// ("Bravo !", "it!", "。") nor after opening marks, never inside a number with its sign.
#pragma once

#include <string_view>
#include <vector>

namespace eng {

/// For each character of one paragraph, true when a line may start with it (never the
/// first). An inline picture (U+FFFC) holds on to its neighbours like a letter.
std::vector<bool> LineBreakOpportunities(std::u32string_view paragraph);

/// Closing marks and the punctuation that ends a phrase (! ? : ; , . ) 。): a line never
/// starts with one.
bool IsClosingPunctuation(char32_t c);

/// Where a word too wide for its box may be cut when it must be: between whole characters
/// (a letter with its marks, an emoji sequence), and never so that a piece starts with
/// closing punctuation.
std::vector<bool> WordCutOpportunities(std::u32string_view word);

}  // namespace eng
