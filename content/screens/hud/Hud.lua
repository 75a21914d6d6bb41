-- The HUD as a template of its own, for the screens that make it rather than include it.
local hud = include("screens/lib/hud.lua")

return hud.Hud {}
