-- The title page of the second chapter, the school years.
local chapter_title = include("screens/lib/chapter_title.lua")

return { objects = chapter_title { picture = "grandfathers_chest", chapter = "Book.Chapter2.Subtitle" } }
