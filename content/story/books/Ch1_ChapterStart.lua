-- The book that opens the first chapter: the child's goals, where the child stands, and the way into the story.
local chapter_book = include("screens/lib/chapter_book.lua")

return {
  objects = chapter_book {
    final = false,
    name = "Ch1_ChapterStart",
    picture = "weir_dawn",
    terms = {
      title = "Book.Chapter1.Title",
      subtitle = "Book.Chapter1.Subtitle",
      description = "Book.Chapter1.Start.Description",
      firstPage = "Book.ObjectivesPage",
      next = "Book.Start.Go",
      nextCaption = "Book.Start.GoCaption",
    },
    parameters = { "Will", "Curiosity", "Activity", "FamilyReputation" },
  },
}
