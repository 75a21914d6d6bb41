-- The book that closes the first chapter: what the child earned, year by year, and where the child stands at seven.
local chapter_book = include("screens/lib/chapter_book.lua")

return {
  objects = chapter_book {
    final = true,
    name = "Ch1_ChapterFinal",
    picture = "lamp_procession",
    terms = {
      title = "Book.Chapter1.Title",
      subtitle = "Book.Chapter1.Final.Subtitle",
      description = "Book.Chapter1.Final.Description",
      text = "Book.Chapter1.Final.Text",
      firstPage = "Book.TimelinePage",
      next = "Book.Final.Go",
      nextCaption = "Book.Final.GoCaption",
    },
    parameters = { "Will", "Curiosity", "Activity", "FamilyReputation" },
  },
}
