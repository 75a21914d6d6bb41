-- The window of the fourth death, which is not survived: go on past the scene, take the chapter again from its
-- start, or let it be the end, which leads into the finals.
local death = include("screens/lib/death_window.lua")

return death.Window { number = 4, pages = 3, choices = { { way = "on" }, { way = "restart" }, { way = "end", pages = 2 } } }
