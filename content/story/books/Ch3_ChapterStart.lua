-- The book that opens the third chapter: the youth's goals, where the young man stands at sixteen, and the way in.
local chapter_book = include("screens/lib/chapter_book.lua")

return {
  objects = chapter_book {
    final = false,
    name = "Ch3_ChapterStart",
    picture = "charter_burns",
    terms = {
      title = "Book.Chapter3.Title",
      subtitle = "Book.Chapter3.Subtitle",
      description = "Book.Chapter3.Start.Description",
      firstPage = "Book.ObjectivesPage",
      next = "Book.Start.Go",
      nextCaption = "Book.Chapter3.Start.GoCaption",
    },
    parameters = { "Diplomacy", "Valor", "Sabotage", "Theology" },
  },
}
