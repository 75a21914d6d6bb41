-- The title page of the third chapter, the youth.
local chapter_title = include("screens/lib/chapter_title.lua")

return { objects = chapter_title { picture = "three_doors", chapter = "Book.Chapter3.Subtitle" } }
