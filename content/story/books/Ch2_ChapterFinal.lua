-- The book that closes the second chapter: what the school years earned, and where the child stands at thirteen.
local chapter_book = include("screens/lib/chapter_book.lua")

return {
  objects = chapter_book {
    final = true,
    name = "Ch2_ChapterFinal",
    picture = "teodors_oath",
    terms = {
      title = "Book.Chapter2.Title",
      subtitle = "Book.Chapter2.Final.Subtitle",
      description = "Book.Chapter2.Final.Description",
      text = "Book.Chapter2.Final.Text",
      firstPage = "Book.TimelinePage",
      next = "Book.Final.Go",
      nextCaption = "Book.Chapter2.Final.GoCaption",
    },
    parameters = { "Discipline", "Cunning", "Spirituality", "FamilyReputation" },
  },
}
