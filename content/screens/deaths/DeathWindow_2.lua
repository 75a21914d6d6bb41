-- The window of the hero's near-death number 2: what it was like, and what brought him back, a face or a grudge.
local death = include("screens/lib/death_window.lua")

return death.Window { number = 2, pages = 3, choices = { { pages = 2 }, { pages = 2 } } }
