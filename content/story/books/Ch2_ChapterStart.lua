-- The book that opens the second chapter: the school years' goals, where the child stands at eight, and the way in.
local chapter_book = include("screens/lib/chapter_book.lua")

return {
  objects = chapter_book {
    final = false,
    name = "Ch2_ChapterStart",
    picture = "grammar_school",
    terms = {
      title = "Book.Chapter2.Title",
      subtitle = "Book.Chapter2.Subtitle",
      description = "Book.Chapter2.Start.Description",
      firstPage = "Book.ObjectivesPage",
      next = "Book.Start.Go",
      nextCaption = "Book.Chapter2.Start.GoCaption",
    },
    parameters = { "Discipline", "Cunning", "Spirituality", "FamilyReputation" },
  },
}
