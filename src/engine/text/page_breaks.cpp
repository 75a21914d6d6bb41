/*
 * Chooses page breaks for a text in two passes over its UTF-16 form. The first looks around each
 * even-split position for a sentence end and collects the positions in rising order; the second
 * writes the tags there and trims what follows them. PageEndMarks gives the extra marks that the
 * search can accept for a language.
 */
#include "engine/text/page_breaks.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/text/utf.h"

namespace engine {
namespace {

constexpr std::size_t kReach = 50;
constexpr std::u16string_view kSentenceEnds = u".!?";
constexpr std::u16string_view kClosingMarks = u"\u201D\"\u00BB\u300D";
constexpr std::u16string_view kPageTag = u"<page>";

}  // namespace

std::u16string_view PageEndMarks(std::string_view language) {
  if (language == "Korean") return u",";
  if (language == "Japanese" || language == "Simplified Chinese") return u" \u3002\uFF1F\uFF01";
  return {};
}

std::string BreakAtSentenceEnds(std::string_view text, int pages, std::u16string_view marks) {
  if (pages <= 1 || text.find("<page>") != std::string_view::npos) return std::string(text);
  std::u16string units = ToUtf16(text);
  const std::size_t length = units.size();
  const auto ends = [&](std::size_t at) {
    return kSentenceEnds.find(units[at]) != std::u16string_view::npos ||
           marks.find(units[at]) != std::u16string_view::npos;
  };
  // Whole division: 1000 units in 3 pages give a step of 333, so the targets are 333 and 666.
  const std::size_t step = length / static_cast<std::size_t>(pages);
  std::vector<std::size_t> breaks;
  for (std::size_t k = 1; k < static_cast<std::size_t>(pages); ++k) {
    const std::size_t target = k * step;
    const std::size_t from = target > kReach ? target - kReach : 0;
    const std::size_t to = std::min(length, target + kReach);
    std::optional<std::size_t> best;
    std::size_t nearest = SIZE_MAX;
    for (std::size_t at = from; at < to; ++at) {
      if (!ends(at)) continue;
      const std::size_t distance = at > target ? at - target : target - at;
      // Of two as near, the first wins.
      if (distance >= nearest) continue;
      // The distance is that of the mark itself, but the break goes after its whole run.
      nearest = distance;
      std::size_t end = at;
      while (end + 1 < length && ends(end + 1)) ++end;
      best = end + 1 < length && kClosingMarks.find(units[end + 1]) != std::u16string_view::npos ? end + 1 : end;
    }
    // Pages so short that two boundaries find the same sentence end get one break there.
    if (best && (breaks.empty() || *best > breaks.back())) breaks.push_back(*best);
  }

  // The breaks were found before anything was inserted, so offset carries the net shift. A break
  // at 99 puts its 6-unit tag at 100; with one space dropped the shift is 5, and a break at 199
  // goes in at 205. It is signed because more may be dropped than inserted.
  std::ptrdiff_t offset = 0;
  for (const std::size_t at : breaks) {
    const auto tag = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + 1 + offset);
    units.insert(tag, kPageTag);
    offset += static_cast<std::ptrdiff_t>(kPageTag.size());
    const std::size_t after = tag + kPageTag.size();
    while (after < units.size() && (units[after] == u' ' || units[after] == u'\n' || units[after] == u'\r')) {
      units.erase(after, 1);
      --offset;
    }
    if (std::u16string_view(units).substr(after).starts_with(u"<br>")) {
      units.erase(after, 4);
      offset -= 4;
    }
  }
  return FromUtf16(units);
}

}  // namespace engine
