-- The book that closes the third chapter: the door the young man took at nineteen, and what it cost the house.
local chapter_book = include("screens/lib/chapter_book.lua")

return {
  objects = chapter_book {
    final = true,
    name = "Ch3_ChapterFinal",
    picture = "three_doors",
    terms = {
      title = "Book.Chapter3.Title",
      subtitle = "Book.Chapter3.Final.Subtitle",
      description = "Book.Chapter3.Final.Description",
      text = "Book.Chapter3.Final.Text",
      firstPage = "Book.TimelinePage",
      next = "Book.Final.Go",
      nextCaption = "Book.Chapter3.Final.GoCaption",
    },
    parameters = { "Diplomacy", "Valor", "Sabotage", "Theology", "FamilyReputation" },
  },
}
